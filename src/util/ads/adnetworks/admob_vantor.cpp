// The maker's own AdMob plugin: any number of units, each named by its unit id.
#include <nlohmann/json.hpp>

#include "core/log.hpp"
#include "util/ads/adnetworks/plugin_network.hpp"

namespace zq {
namespace {

// The id is read from the first of the base arguments and is "" when there is none. It becomes the
// resource's key, the unit's id and its `unitId` argument, so all three agree.
std::string unitIdOf(const AdResourceEntry& entry) {
  return firstArg(entry.baseArgs)["unitId"].text("");
}

class VantorResource : public PluginResource {
public:
  using PluginResource::PluginResource;

  void load(AdLoadListeners listeners) override {
    // A load before the start, or for a type outside `isServed`, is dropped and calls neither
    // listener. A slot that `LoadingQueue` took for it then stays occupied until the queue's own
    // timeout.
    if (isServed()) {
      loadListeners = std::move(listeners);
      plugin_.load(unit(loadArgs));
    }
  }

  bool isLoaded() override { return isServed() && plugin_.isLoaded(unit(baseArgs)); }

  // Hiding doesn't call `onHidden` itself. That comes with the plugin's "onAdHidden" event,
  // through `AdmobVantor::route`.
  void hide(const AdOptions& options) override {
    if (isServed()) {
      plugin_.hide(unit(baseArgs, options));
    }
  }

private:
  void present(const AdOptions& options) override { plugin_.show(unit(showArgs, options)); }

  bool isServed() const {
    return adNetwork.isInitialized() && (adType == AdType::banner || isFullScreen(adType));
  }

  AdUnit unit(const JsonReader& args, const AdOptions& options = {}) const {
    const std::string unitId = unitIdOf(*this);
    return {adType, unitId, mergeArgs(args, {{"unitId", unitId}}, options)};
  }
};

// Commands go out through the resources, one unit each, while reports come back through the single
// listener set in `start` and are matched to a resource by unit id.
class AdmobVantor : public PluginNetwork {
public:
  using PluginNetwork::PluginNetwork;

private:
  void start(const JsonReader& initArgs) override {
    // Set before the plugin has answered, so loads are accepted from here on. The start is
    // announced only when the "init" event arrives.
    isInitialized_ = true;
    plugin().init([this](const AdEvent& event) { route(event); },
                  withContentSize({{"appId", firstArg(initArgs)["appId"].text("")}}));
  }

  std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) override {
    return std::make_unique<VantorResource>(entry, *this);
  }

  // Must yield the id that the plugin puts in its events, since `route` finds the resource by it.
  std::string keyOf(const AdResourceEntry& entry) const override { return unitIdOf(entry); }

  void route(const AdEvent& event) {
    AdResource* resource = findResource(event.unitId);
    // Tested before the missing resource, because the start concerns the whole network and its
    // event need not name a unit.
    if (event.phase == "init") {
      announceStarted();
    } else if (!resource) {
      log::print("No ad has the unit id", event.unitId, event.phase);
    } else if (event.phase == "onAdLoaded") {
      resource->loadListeners.onSuccess();
    } else if (event.phase == "onAdFailedToLoad") {
      resource->loadListeners.onFailure();
    } else if (event.phase == "onAdShown") {
      resource->showListeners.onShown();
    } else if (event.phase == "onAdHidden") {
      resource->showListeners.onHidden();
    } else if (event.phase == "onAdFailedToShow") {
      resource->showListeners.onFailure();
    } else if (event.phase == "onRewarded") {
      // Only the flag changes here and no listener is called. A reward has to be reported before
      // "onAdHidden" for `onHidden` to find the flag set.
      resource->isRewarded = true;
    }
  }
};

}  // namespace

std::unique_ptr<AdNetwork> makeAdmobVantor(std::unique_ptr<AdPlugin> plugin,
                                           const AdEnvironment& environment) {
  return std::make_unique<AdmobVantor>("admob_vantor", std::move(plugin), environment);
}

}  // namespace zq
