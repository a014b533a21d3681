/*
 * Plays the part of the networks' plugins on a local surface and reports in each network's own
 * words. `makePlugin` picks the network by name, and its row in `DIALECTS` supplies the phases.
 * Commands become calls on the surface, and their outcomes pass through `report`, which finds the
 * listener and builds the event. The state of `LocalAds`, such as `soldOut` and `playback`,
 * decides whether loads succeed and how videos run.
 */
#include "util/ads/local_ads.hpp"

#include <nlohmann/json.hpp>

#include "core/scope.hpp"

namespace zq {
namespace {

constexpr Size BANNER{640, 100};
constexpr Size RECTANGLE{600, 500};

/// A network's words for what happens to an ad. It says nothing where it has no word; "{}" stands
/// for the kind of video. A network without a word for `loaded` loads by itself.
struct Dialect {
  std::string_view started, loaded, loadFailed;
  std::string_view shown, showFailed, rewarded, declined, closed, skipped;
  std::string_view inlineShown, inlineHidden;
};

// One word serves full-screen and inline ads alike. Without `declined`, a video closed early gives
// no reward report, only the closing one.
constexpr Dialect standard(std::string_view rewarded, std::string_view closed,
                           std::string_view declined = "") {
  return {.started = "init",
          .loaded = "loaded",
          .loadFailed = "failed",
          .shown = "displayed",
          .rewarded = rewarded,
          .declined = declined,
          .closed = closed,
          .inlineShown = "displayed"};
}

// The words must match the phases that the network's wrapper tests for, or the wrapper will not
// act on them.
const std::map<std::string, Dialect> DIALECTS = {
    {"admob_nimbo", standard("reward", "closed")},
    {"chartboost", standard("reward", "closed")},
    {"applovin", standard("playbackEnded", "hidden", "declinedToView")},
    {"unityads",
     {.started = "init", .shown = "displayed", .closed = "completed", .skipped = "skipped"}},
    {"admob_vantor",
     {.started = "init",
      .loaded = "onAdLoaded",
      .loadFailed = "onAdFailedToLoad",
      .shown = "onAdShown",
      .showFailed = "onAdFailedToShow",
      .rewarded = "onRewarded",
      .closed = "onAdHidden",
      .inlineShown = "onAdShown",
      .inlineHidden = "onAdHidden"}},
    {"inmobi", {.inlineShown = "native_ad_shown", .inlineHidden = "native_ad_hidden"}},
    {"yomob",
     {.shown = "playbackBegan",
      .rewarded = "rewardSucceeded",
      .declined = "rewardFailed",
      .closed = "closed"}},
    {"adfully",
     {.shown = "{}_video_started",
      .showFailed = "{}_video_start_failed",
      .rewarded = "{}_video_ended",
      .closed = "{}_video_closed"}},
};

/// The arguments may say `size` "rectangle", and a place from the centre or from the top left.
Box areaOf(const AdUnit& unit, Size content) {
  const JsonReader& args = unit.args;
  // With a width the place counts from the top left and the height follows at 16:9: width 320
  // gives 180.
  if (args["width"].exists()) {
    const double width = args["width"].number();
    return {args["left"].number(0), args["top"].number(0), width, width * 9 / 16};
  }
  const bool isBanner = unit.type == AdType::banner && args["size"].text("") != "rectangle";
  const Size size = isBanner ? BANNER : RECTANGLE;
  // Half the free height, which is both the top of a centred box and the way from there to the
  // bottom edge. For content 1136 high, a banner has 518 here and by default stands at 518 + 518 =
  // 1036, its lower edge at 1136. A rectangle has 318 and stays centred. A given `positionY`
  // counts from the centred place, downwards.
  const double bottom = (content.height - size.height) / 2;
  const double y = args["positionY"].isNumber() ? args["positionY"].number()
                   : isBanner                   ? bottom
                                                : 0;
  return {(content.width - size.width) / 2 + args["positionX"].number(0), bottom + y, size.width,
          size.height};
}

class LocalAdPlugin : public AdPlugin {
public:
  LocalAdPlugin(LocalAds& ads, std::string network)
      : ads_(ads), network_(std::move(network)), words_(DIALECTS.at(network_)) {}

  void init(AdListener listener, const JsonReader&) override {
    listener_ = std::move(listener);
    if (!words_.started.empty()) {
      // Reported by a scheduled task, not from within `init`. Networks without a word for it get
      // no start event.
      scope_.after(0ms, [this] { listener_({.phase = std::string(words_.started)}); });
    }
  }

  void registerUnit(const AdUnit& unit, AdListener listener) override {
    // A unit's own listener takes the place of the one given to `init`, and registering again
    // replaces it.
    unitListeners_[keyOf(unit)] = std::move(listener);
  }

  void load(const AdUnit& unit) override {
    // The unit is copied because the task runs after the call has ended. `soldOut` is read when
    // the task runs, so a change made in between counts.
    scope_.after(0ms, [this, unit] {
      if (ads_.soldOut.contains(unit.type)) {
        report(unit, words_.loadFailed);
      } else {
        loaded_.insert(keyOf(unit));
        report(unit, words_.loaded);
      }
    });
  }

  bool isLoaded(const AdUnit& unit) override {
    // A network that loads by itself has every unit ready unless its type is sold out.
    return !ads_.soldOut.contains(unit.type) &&
           (words_.loaded.empty() || loaded_.contains(keyOf(unit)));
  }

  void show(const AdUnit& unit) override {
    if (!isFullScreen(unit.type)) {
      ads_.surface.showInline(keyOf(unit), areaOf(unit, ads_.surface.contentSize()), fadeOf(unit));
      // Remembered so that `hide` acts, and reports, only for an ad that is showing.
      shownInline_.insert(keyOf(unit));
      report(unit, words_.inlineShown);
      return;
    }
    // Showing uses up a full-screen ad, which then has to be loaded again. An inline ad stays
    // loaded.
    loaded_.erase(keyOf(unit));
    if (unit.type == AdType::rewardedVideo) {
      playVideo(unit);
    } else {
      ads_.surface.showInterstitial(scope_.guard([this, unit] { report(unit, words_.closed); }));
      report(unit, words_.shown);
    }
  }

  void hide(const AdUnit& unit) override {
    if (shownInline_.erase(keyOf(unit)) > 0) {
      ads_.surface.hideInline(keyOf(unit), fadeOf(unit));
      if (!ads_.hidesSilently) {
        report(unit, words_.inlineHidden);
      }
    }
  }

private:
  static Duration fadeOf(const AdUnit& unit) { return Duration(unit.args["fadeTime"].integer(0)); }
  // Where a network gives no unit id, as the standard ones do, the key ends in "/" and the type
  // alone tells its ads apart.
  std::string keyOf(const AdUnit& unit) const {
    return fmt::format("{}/{}/{}", network_, nameOf(unit.type), unit.id);
  }

  void playVideo(const AdUnit& unit) {
    constexpr Duration LATE_START = 15s;
    switch (ads_.playback) {
      case LocalAds::Playback::plays:
        return startVideo(unit);
      case LocalAds::Playback::startsLate:
        // Nothing is reported until the delay has passed.
        scope_.after(LATE_START, [this, unit] { startVideo(unit); });
        return;
      case LocalAds::Playback::getsStuck:
        // The start is reported but no video opens, so neither a reward nor a closing ever
        // follows.
        return report(unit, words_.shown);
      case LocalAds::Playback::failsToStart:
        return report(unit, words_.showFailed);
      case LocalAds::Playback::neverStarts:
        // Neither a start nor a failure is reported.
        return;
    }
  }

  void startVideo(const AdUnit& unit) {
    ads_.surface.showVideo(
        scope_.guard([this, unit](bool isWatched) { reportVideoClosed(unit, isWatched); }));
    report(unit, words_.shown);
  }

  void reportVideoClosed(const AdUnit& unit, bool isWatched) {
    // The outcome goes before the closing, so the wrapper has set `isRewarded` when it handles the
    // end. An unwatched video gives "declinedToView" and then "hidden" on applovin. On unityads,
    // which has no word for declining, it gives only "skipped".
    report(unit, isWatched ? words_.rewarded : words_.declined);
    report(unit, isWatched || words_.skipped.empty() ? words_.closed : words_.skipped);
  }

  void report(const AdUnit& unit, std::string_view word) {
    if (word.empty()) {
      return;
    }
    const char* video = unit.type == AdType::rewardedVideo ? "rewarded" : "interstitial";
    const auto own = unitListeners_.find(keyOf(unit));
    const AdListener& listener = own == unitListeners_.end() ? listener_ : own->second;
    // The kind fills the braces, so "{}_video_closed" becomes "rewarded_video_closed", and a word
    // without braces stays as it is. The type goes out both as a field and as `placementId` in the
    // data, where self-managed networks look for it.
    listener({.phase = fmt::format(fmt::runtime(word), video),
              .type = nameOf(unit.type),
              .unitId = unit.id,
              .data = encodeJson({{"placementId", nameOf(unit.type)}})});
  }

  LocalAds& ads_;
  std::string network_;
  const Dialect& words_;
  AdListener listener_;
  std::map<std::string, AdListener> unitListeners_;
  std::set<std::string> loaded_;
  std::set<std::string> shownInline_;
  Scope scope_{ads_.scheduler};
};

}  // namespace

std::unique_ptr<AdPlugin> LocalAds::makePlugin(const std::string& network) {
  // Null for a network without a dialect, which `makeAdNetwork` takes as a build without that
  // plugin. The plugin refers to this object, which must outlive it.
  return DIALECTS.contains(network) ? std::make_unique<LocalAdPlugin>(*this, network) : nullptr;
}

}  // namespace zq
