// Adfully: a unit is registered with the plugin once, which then keeps it loaded.
#include <nlohmann/json.hpp>

#include "util/ads/adnetworks/plugin_network.hpp"

namespace zq {
namespace {

class AdfullyResource : public PluginResource {
public:
  using PluginResource::PluginResource;

  void load(AdLoadListeners listeners) override {
    listeners.onSuccess();
    if (adNetwork.isInitialized() && isServed() && !std::exchange(isRegistered_, true)) {
      plugin_.registerUnit({.type = adType, .args = showArgs},
                           [this](const AdEvent& event) { route(event.phase); });
    }
  }

  bool isLoaded() override {
    return isServed() && plugin_.isLoaded({.type = adType, .args = showArgs});
  }

  void hide(const AdOptions& options) override {
    if (adType == AdType::nativeAd) {
      plugin_.hide(unit(options));
      showListeners.onHidden();
    }
  }

private:
  void present(const AdOptions& options) override {
    isShowPending_ = isFullScreen(adType);
    plugin_.show(unit(options));
    if (adType == AdType::nativeAd) {
      showListeners.onShown();
    }
  }

  /// A phase is the kind of ad and what happened to it: "rewarded_video_closed".
  void route(std::string_view phase) {
    if (phase.ends_with("_init_failed")) {
      isRegistered_ = false;
    } else if (phase.ends_with("_video_started")) {
      showListeners.onShown();
    } else if (phase.ends_with("_video_closed")) {
      isShowPending_ = false;
      showListeners.onHidden();
    } else if (phase.ends_with("_video_start_failed")) {
      // A plugin may also say so of a video that nobody asked for.
      if (std::exchange(isShowPending_, false)) {
        showListeners.onFailure();
      }
    } else if (phase == "rewarded_video_ended") {
      isRewarded = true;
    }
  }

  bool isServed() const { return adType == AdType::nativeAd || isFullScreen(adType); }

  AdUnit unit(const AdOptions& options) const {
    return {.type = adType, .args = mergeArgs(showArgs, Json::object(), options)};
  }

  bool isRegistered_ = false;
  /// A video has been asked to show and has neither closed nor failed.
  bool isShowPending_ = false;
};

class Adfully : public PluginNetwork {
public:
  using PluginNetwork::PluginNetwork;

private:
  void start(const JsonReader&) override {
    isInitialized_ = true;
    plugin().init({}, withContentSize(Json::object()));
    announceStarted();
  }

  std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) override {
    return std::make_unique<AdfullyResource>(entry, *this);
  }
};

}  // namespace

std::unique_ptr<AdNetwork> makeAdfully(std::unique_ptr<AdPlugin> plugin,
                                       const AdEnvironment& environment) {
  return std::make_unique<Adfully>("adfully", std::move(plugin), environment);
}

}  // namespace zq
