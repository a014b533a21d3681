// InMobi: banners and native ads that the plugin loads by itself. Banners report nothing.
#include <nlohmann/json.hpp>

#include "util/ads/adnetworks/plugin_network.hpp"

namespace zq {
namespace {

// Read from the show arguments, not the base arguments, and "" when absent. It is both the
// resource's key and the id that the plugin sees.
std::string placementIdOf(const AdResourceEntry& entry) {
  return firstArg(entry.showArgs)["placementId"].text("");
}

/// Draws rectangles where the ads would be.
class Substitute : public AdPlugin {
public:
  explicit Substitute(AdSurface& surface) : surface_(surface) {}

  void registerUnit(const AdUnit& unit, AdListener listener) override {
    // A banner's listener is dropped, as `show` and `hide` report native ads only.
    if (unit.type == AdType::nativeAd) {
      listener_ = std::move(listener);
    }
  }

  bool isLoaded(const AdUnit&) override { return true; }

  void show(const AdUnit& unit) override {
    if (unit.type == AdType::banner) {
      // A banner stands in this fixed strip whatever its arguments say, and the return skips the
      // report.
      surface_.showPlaceholder(unit.id, {0, 1036, 640, 100});
      return;
    }
    // The height follows from the width at 16:9, so a width of 320 gives 180. Without a width the
    // rectangle is empty.
    const double width = unit.args["width"].number(0);
    surface_.showPlaceholder(
        unit.id, {unit.args["left"].number(0), unit.args["top"].number(0), width, width * 9 / 16});
    listener_({.phase = "native_ad_shown"});
  }

  void hide(const AdUnit& unit) override {
    surface_.hideInline(unit.id, 0ms);
    if (unit.type == AdType::nativeAd) {
      listener_({.phase = "native_ad_hidden"});
    }
  }

private:
  AdSurface& surface_;
  AdListener listener_;
};

class InmobiResource : public PluginResource {
public:
  InmobiResource(const AdResourceEntry& entry, PluginNetwork& network)
      : PluginResource(entry, network), isIOS_(network.environment.isIOS) {
    // Keeps `LoadingQueue::push` from queueing the unit, as the plugin loads it unasked.
    isAutoLoad = true;
  }

  // Called from `Inmobi::start` once the plugin is initialised. A banner is registered with its
  // show arguments and an empty listener. A native ad gets no arguments, because its place is
  // known only when it is shown, and a listener of its own, so its events need no lookup by id.
  void registerWithPlugin() {
    if (adType == AdType::banner) {
      plugin_.registerUnit(unit(showArgs), {});
    } else if (adType == AdType::nativeAd) {
      plugin_.registerUnit(unit(), [this](const AdEvent& event) {
        if (event.phase == "native_ad_shown") {
          showListeners.onShown();
        } else if (event.phase == "native_ad_hidden") {
          showListeners.onHidden();
        }
      });
    }
  }

  // On iOS the answer is true for every type and the plugin is not asked. Elsewhere an unserved
  // type is never loaded.
  bool isLoaded() override { return isIOS_ || (isServed() && plugin_.isLoaded(unit())); }

  void hide(const AdOptions&) override {
    if (isServed()) {
      plugin_.hide(unit());
    }
  }

private:
  void present(const AdOptions& options) override {
    // Stays an empty object for a banner or when no area is given, which leaves the show arguments
    // to stand alone. An area at 20, 300 with width 320 adds left 20, top 300 and width 320. Its
    // height is not passed on, and `Substitute` would draw it 180 high.
    Json position = Json::object();
    if (adType == AdType::nativeAd && options.area) {
      position = {
          {"left", options.area->x}, {"top", options.area->y}, {"width", options.area->width}};
    }
    const JsonReader args = mergeArgs(showArgs, position, {});
    if (adType == AdType::nativeAd) {
      position_ = args;
    }
    if (isServed()) {
      plugin_.show(unit(args));
    }
  }

  // Units of other types are neither registered, shown nor hidden, and no listener hears of it.
  bool isServed() const { return adType == AdType::banner || adType == AdType::nativeAd; }
  AdUnit unit(JsonReader args = {}) const { return {adType, placementIdOf(*this), args}; }

  bool isIOS_;
  /// The arguments with which the native ad was last shown: where it stands.
  JsonReader position_;
};

class Inmobi : public PluginNetwork {
public:
  using PluginNetwork::PluginNetwork;

private:
  void start(const JsonReader& initArgs) override {
    isInitialized_ = true;
    // The listener is empty, so no start report can come back. That is why `start` announces
    // itself at the end, after the units are registered.
    plugin().init({}, withContentSize({{"account", firstArg(initArgs).raw()}}));
    for (const auto& [key, resource] : resources_) {
      // The cast holds because `makeResource` creates nothing but `InmobiResource`. Units are
      // registered only in this loop, so a resource has to exist before the start to take part.
      static_cast<InmobiResource&>(*resource).registerWithPlugin();
    }
    announceStarted();
  }

  std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) override {
    return std::make_unique<InmobiResource>(entry, *this);
  }

  std::string keyOf(const AdResourceEntry& entry) const override { return placementIdOf(entry); }
};

}  // namespace

std::unique_ptr<AdNetwork> makeInmobi(std::unique_ptr<AdPlugin> plugin,
                                      const AdEnvironment& environment) {
  // On a simulator the substitute replaces even a plugin that was passed in.
  if (!plugin || environment.isSimulator) {
    plugin = std::make_unique<Substitute>(environment.surface);
  }
  return std::make_unique<Inmobi>("inmobi", std::move(plugin), environment);
}

}  // namespace zq
