// Yomob: videos played by scene id. Its reports name no unit: they concern the one played last.
#include "util/ads/adnetworks/plugin_network.hpp"

namespace zq {
namespace {

/// Every show completes at once as a rewarded play.
class Substitute : public AdPlugin {
public:
  void init(AdListener listener, const JsonReader&) override { listener_ = std::move(listener); }
  bool isLoaded(const AdUnit&) override { return true; }

  void show(const AdUnit&) override {
    // The reward comes before "closed", so `isRewarded` is already set when `onHidden` runs. All
    // three reports arrive before `show` returns.
    for (const char* phase : {"playbackBegan", "rewardSucceeded", "closed"}) {
      listener_({.phase = phase});
    }
  }

private:
  AdListener listener_;
};

class YomobResource : public PluginResource {
public:
  // `lastPlayed` refers to the network's own pointer, which all its resources share, so the
  // network must outlive them.
  YomobResource(const AdResourceEntry& entry, PluginNetwork& network, AdResource*& lastPlayed)
      : PluginResource(entry, network),
        scene_{adType, firstArg(baseArgs).text("")},
        lastPlayed_(lastPlayed) {
    isAutoLoad = true;
  }

  bool isLoaded() override { return plugin_.isLoaded(scene_); }

private:
  void present(const AdOptions&) override {
    // Must precede `show`: a plugin may report from within that call, as `Substitute` does, and
    // the events would otherwise go to the ad played before.
    lastPlayed_ = this;
    plugin_.show(scene_);
  }

  AdUnit scene_;
  AdResource*& lastPlayed_;
};

class Yomob : public PluginNetwork {
public:
  using PluginNetwork::PluginNetwork;

private:
  void start(const JsonReader& initArgs) override {
    isInitialized_ = true;
    plugin().init([this](const AdEvent& event) { route(event.phase); }, initArgs);
    // The start doesn't wait for the plugin. An "init" event, if one came, would match no phase in
    // `route`.
    announceStarted();
  }

  std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) override {
    return std::make_unique<YomobResource>(entry, *this, lastPlayedResource_);
  }

  void route(const std::string& phase) {
    // Before the first play there is no ad that a report could concern.
    if (!lastPlayedResource_) {
      return;
    }
    if (phase == "playbackBegan") {
      lastPlayedResource_->showListeners.onShown();
    } else if (phase == "closed") {
      lastPlayedResource_->showListeners.onHidden();
    } else if (phase == "rewardSucceeded" || phase == "rewardFailed") {
      lastPlayedResource_->isRewarded = phase == "rewardSucceeded";
    }
  }

  // Not owned. It stays set after the ad closes, so a late report still reaches that ad until
  // another is played.
  AdResource* lastPlayedResource_ = nullptr;
};

}  // namespace

std::unique_ptr<AdNetwork> makeYomob(std::unique_ptr<AdPlugin> plugin,
                                     const AdEnvironment& environment) {
  if (!plugin) {
    plugin = std::make_unique<Substitute>();
  }
  return std::make_unique<Yomob>("yomob", std::move(plugin), environment);
}

}  // namespace zq
