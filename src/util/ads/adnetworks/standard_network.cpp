// The four networks that share one protocol and differ in little but the names of their phases.
#include "core/lists.hpp"
#include "core/log.hpp"
#include "util/ads/adnetworks/plugin_network.hpp"

namespace zq {
namespace {

constexpr Duration RESTART_DELAY = 1000ms;

// What an event means for a resource, whatever word the network uses for it.
enum class Timing {
  onLoadSuccess,
  onLoadFailure,
  onShown,
  onHidden,
  onRewardSuccess,
  onRewardFailure
};
using enum Timing;

struct Protocol {
  // The name that `makeStandardNetwork` looks for. `name` is what the network is called from then
  // on: "admob_nimbo" in the settings becomes "admob_rewarded_video".
  std::string settingsName;
  std::string name;
  std::map<std::string, Timing> timings;
  /// The plugin loads by itself, names the unit inside the event's data and reports no rewards:
  /// every video that it shows counts as rewarded.
  bool isSelfManaged = false;
};

// Each `StandardNetwork` keeps a reference to its row, so the table must outlive the networks. A
// phase without an entry is logged and has no other effect.
const std::array<Protocol, 4> PROTOCOLS = {{
    {"admob_nimbo",
     "admob_rewarded_video",
     {{"loaded", onLoadSuccess},
      {"failed", onLoadFailure},
      {"displayed", onShown},
      {"closed", onHidden},
      {"reward", onRewardSuccess}}},
    {"applovin",
     "applovin",
     {{"loaded", onLoadSuccess},
      {"failed", onLoadFailure},
      {"displayed", onShown},
      {"hidden", onHidden},
      {"playbackEnded", onRewardSuccess},
      {"declinedToView", onRewardFailure}}},
    {"chartboost",
     "chartboost",
     {{"loaded", onLoadSuccess},
      {"failed", onLoadFailure},
      {"displayed", onShown},
      {"closed", onHidden},
      {"reward", onRewardSuccess}}},
    {"unityads",
     "unityads",
     {{"displayed", onShown}, {"completed", onHidden}, {"skipped", onHidden}},
     true},
}};

// The plugin gets only the type of an ad and no unit id, so it can't tell two ads of one type
// apart.
class StandardResource : public PluginResource {
public:
  StandardResource(const AdResourceEntry& entry, PluginNetwork& network, bool isSelfManaged)
      : PluginResource(entry, network), isAlwaysRewarded_(isSelfManaged) {
    // A network that loads by itself must stay out of `LoadingQueue`, since its row has no phase
    // that would report the end of a load.
    isAutoLoad = isSelfManaged;
  }

  void load(AdLoadListeners listeners) override {
    // Before a successful start the call is dropped and neither listener hears of it.
    if (adNetwork.isInitialized()) {
      loadListeners = std::move(listeners);
      plugin_.load({.type = adType, .args = loadArgs});
    }
  }

  bool isLoaded() override { return plugin_.isLoaded({.type = adType}); }

  void hide(const AdOptions&) override {
    // A full-screen ad is left alone and ends with the plugin's own closing event. For other types
    // the listener is told at once, without waiting for an event.
    if (!isFullScreen(adType)) {
      plugin_.hide({.type = adType});
      showListeners.onHidden();
    }
  }

private:
  void present(const AdOptions&) override {
    // Clears the reward of an earlier showing. It must come before `show`, because a plugin may
    // report from within that call and a reward would be overwritten. On a self-managed network a
    // rewarded video gets its reward here, even if it is skipped later.
    isRewarded = isAlwaysRewarded_ && adType == AdType::rewardedVideo;
    plugin_.show({.type = adType, .args = showArgs});
  }

  bool isAlwaysRewarded_;
};

void runTiming(Timing timing, AdResource& resource) {
  switch (timing) {
    case onLoadSuccess:
      return resource.loadListeners.onSuccess();
    case onLoadFailure:
      return resource.loadListeners.onFailure();
    case onShown:
      return resource.showListeners.onShown();
    case onHidden:
      // The listener of this showing runs before the resource's general `onHidden` signal.
      resource.showListeners.onHidden();
      return resource.onHidden.emit();
    case onRewardSuccess:
    case onRewardFailure:
      // Both reward timings end here: success sets the flag and failure clears it. No listener is
      // called.
      resource.isRewarded = timing == onRewardSuccess;
  }
}

class StandardNetwork : public PluginNetwork {
public:
  StandardNetwork(const Protocol& protocol, std::unique_ptr<AdPlugin> plugin,
                  const AdEnvironment& environment)
      : PluginNetwork(protocol.name, std::move(plugin), environment),
        protocol_(protocol),
        scope_(environment.scheduler) {}

private:
  void start(const JsonReader& initArgs) override {
    // Takes `initArgs` by value, because the listener and a later restart use them after `start`
    // has returned.
    const auto listener = [this, initArgs](const AdEvent& event) {
      if (event.phase != "init") {
        route(event);
      } else if (event.isError) {
        // A failed start is tried again with the same arguments, as often as it fails, with a
        // second between attempts. `isInitialized_` stays false meanwhile, so loads are dropped.
        scope_.after(RESTART_DELAY, [this, initArgs] { start(initArgs); });
      } else {
        isInitialized_ = true;
        announceStarted();
      }
    };
    plugin().init(listener, initArgs);
  }

  std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) override {
    return std::make_unique<StandardResource>(entry, *this, protocol_.isSelfManaged);
  }

  // The result is the key for `findResource`. A self-managed network has it in the data:
  // {"placementId": "a"} gives "a", while data that can't be parsed or lacks the field gives "".
  std::string getAdTypeFromEvent(const AdEvent& event) const {
    if (!protocol_.isSelfManaged) {
      return event.type;
    }
    return JsonReader::parse(event.data, name).value_or(JsonReader())["placementId"].text("");
  }

  void route(const AdEvent& event) {
    const std::string key = getAdTypeFromEvent(event);
    // An event for an unknown resource is logged and also posted as an error report. An unknown
    // phase of a known resource is only logged.
    if (AdResource* resource = findResource(key); !resource) {
      const std::string message = fmt::format(
          "WARNING: 未定義のリソースです: {}, {}, {}", key.empty() ? "adType undefined" : key,
          event.phase.empty() ? "phase undefined" : event.phase, name);
      log::print(message);
      environment.reportError(message);
    } else if (protocol_.timings.contains(event.phase)) {
      runTiming(protocol_.timings.at(event.phase), *resource);
    } else {
      log::print("未対応のイベントです:", event.phase);
    }
  }

  const Protocol& protocol_;
  Scope scope_;
};

}  // namespace

std::unique_ptr<AdNetwork> makeStandardNetwork(const std::string& name,
                                               std::unique_ptr<AdPlugin> plugin,
                                               const AdEnvironment& environment) {
  // Compares with `settingsName`, so "admob_rewarded_video" finds nothing and yields null. The
  // plugin must not be null, which `makeAdNetwork` checks before it calls.
  const Protocol* protocol =
      findIf(PROTOCOLS, [&](const Protocol& each) { return each.settingsName == name; });
  return protocol ? std::make_unique<StandardNetwork>(*protocol, std::move(plugin), environment)
                  : nullptr;
}

}  // namespace zq
