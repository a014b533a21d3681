// Choosing among the preloaded ads of a placement.
#include <nlohmann/json.hpp>

#include "support/fixture.hpp"
#include "util/ads/ad_selector.hpp"
#include "util/ads/adnetworks/networks.hpp"
#include "util/ads/local_ads.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

JsonReader json(std::string_view text) {
  return JsonReader::parse(text, "test").value();
}

/// A network whose units are loaded and report only when the test says so.
struct ManualNetwork : AdNetwork {
  // Counts how often it is asked to load and keeps the listeners, so that a test can report
  // success when it likes. Reporting success does not set `isReady`; a test sets that by itself.
  struct Resource : AdResource {
    using AdResource::AdResource;
    void load(AdLoadListeners listeners) override {
      ++loads;
      loadListeners = listeners;
      // The failure arrives before `load` returns, so a selector that retries at once comes back
      // into this method; the count has already been raised by then.
      if (failsAtOnce) {
        listeners.onFailure();
      }
    }
    bool isLoaded() override { return isReady; }
    void present(const AdOptions&) override {}

    int loads = 0;
    bool isReady = false;
    bool failsAtOnce = false;
  };

  ManualNetwork() : AdNetwork("manual") {}
  // Does nothing, so the network counts as started only when a test calls `announceStarted`.
  void start(const JsonReader&) override {}
  std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) override {
    return std::make_unique<Resource>(entry, *this);
  }
  // The id is the key, so every entry gets a resource of its own.
  std::string keyOf(const AdResourceEntry& entry) const override { return entry.id; }
  using AdNetwork::announceStarted;
  using AdNetwork::findResource;
};

class AdSelection : public Fixture {
protected:
  // The numbers are rates and the `true` marks the ordered placement. "z" has a rate of 0 so that
  // a loaded ad can be shown never to be drawn; "d" and "e" stand in no placement and only fill
  // loading slots.
  AdSelection() {
    AdSettings settings{.adNetworks = {{"manual"}},
                        .placements = {{"ordered", {{{"a", 0}, {"b", 0}, {"c", 9}}, true}},
                                       {"weighted", {{{"z", 0}, {"a", 3}, {"b", 1}}}}}};
    // The order matters: "z" is sixth, the first to find no free slot when five load at once.
    for (const char* id : {"a", "b", "c", "d", "e", "z"}) {
      settings.resources.push_back({id, AdType::banner, "manual"});
    }
    selector.init(settings, [this](const std::string&) {
      auto made = std::make_unique<ManualNetwork>();
      // The selector owns the network; this pointer only looks at it.
      network = made.get();
      return made;
    });
  }

  ManualNetwork::Resource& ad(const std::string& id) {
    // The cast holds because `makeResource` makes nothing else. The id must be one of those
    // registered above.
    return static_cast<ManualNetwork::Resource&>(*network->findResource(id));
  }

  ManualNetwork* network = nullptr;
  AdSelector selector{scheduler, random};
};

// The rates play no part here: "b" wins with 0 over "c" with 9, because it comes first among the
// loaded. "a" comes before it and is not loaded, so it is asked to load, even though the network
// has not announced its start.
TEST_F(AdSelection, AnOrderedPlacementGivesTheFirstLoadedAdAndQueuesThoseBeforeIt) {
  ad("b").isReady = ad("c").isReady = true;
  EXPECT_EQ(selector.select("ordered"), &ad("b"));
  EXPECT_EQ(ad("a").loads, 1);
  EXPECT_EQ(selector.select("unknown"), nullptr);
  // The fixture's selector was set up without the debug options, so the unknown placement passes
  // in silence.
  EXPECT_FALSE(logged.contains("広告枠が定義されていません"));
}

TEST_F(AdSelection, TheDevelopersLogsNameAnUnknownPlacementAndEachLoad) {
  // A second selector, since the logs are switched on only through the options given to `init`.
  AdSelector logging{scheduler, random};
  logging.init({.adNetworks = {{"manual"}},
                .resources = {{"d", AdType::banner, "manual"}},
                .placements = {{"p", {{{"d", 1}}}}}},
               [](const std::string&) { return std::make_unique<ManualNetwork>(); },
               {.isDebugMode = true, .isLoadingLogEnabled = true});
  EXPECT_EQ(logging.select("unknown"), nullptr);
  EXPECT_TRUE(logged.contains("WARNING: 広告枠が定義されていません: unknown"));
  // Nothing is loaded yet, so the call answers null, but it still starts the load that the next
  // line finds in the log.
  EXPECT_EQ(logging.select("p"), nullptr);
  EXPECT_TRUE(logged.contains("ad load:  d"));
}

TEST_F(AdSelection, AWeightedPlacementDrawsByRateAmongWhatIsLeft) {
  ad("z").isReady = ad("a").isReady = ad("b").isReady = true;
  // The rates 3 and 1 make a total of 4: draws 1 to 3 fall to "a" and 4 falls to "b". "z" is
  // loaded too, but its rate of 0 leaves it no share.
  for (const auto& [drawn, id] : {std::pair{1, "a"}, {3, "a"}, {4, "b"}}) {
    random.force({drawn});
    EXPECT_EQ(selector.select("weighted"), &ad(id)) << drawn;
  }
  // Without "a" the total shrinks to 1, so a draw of 1 now means "b".
  ad("a").isReady = false;
  random.force({1});
  EXPECT_EQ(selector.select("weighted"), &ad("b"));
  ad("b").isReady = false;
  // Only "z" is still loaded, and a rate of 0 is not drawn even when nothing else is left. This
  // call also asks "b" to load, which is its first load, as it was ready until now.
  EXPECT_EQ(selector.select("weighted"), nullptr);
  EXPECT_EQ(ad("b").loads, 1);
}

TEST_F(AdSelection, FiveLoadAtOnceAndASilentOneGivesUpItsSlot) {
  network->announceStarted();
  // "a" to "e" hold the five slots. The success of "c" below frees one, and "z" takes it.
  EXPECT_EQ(ad("z").loads, 0);
  ad("c").loadListeners.onSuccess();
  EXPECT_EQ(ad("z").loads, 1);

  // A hidden ad is due for loading again, but "a", "b", "d", "e" and "z" fill the slots and none
  // of them reports. After 3000 ms the silent ones give up their slots, and "c" gets its second
  // load.
  ad("c").onHidden.emit();
  wait(2999ms);
  EXPECT_EQ(ad("c").loads, 1);
  wait(1ms);
  EXPECT_EQ(ad("c").loads, 2);
  wait(1min);
  // Giving up a slot is not a failure to be retried: "a" is not asked again, even after a minute.
  EXPECT_EQ(ad("a").loads, 1);
}

TEST_F(AdSelection, AFailingAdIsLoadedSixTimesThenOncePerRequestAndAnAutoLoadOneNever) {
  ad("a").failsAtOnce = true;
  ad("b").isAutoLoad = true;
  network->announceStarted();
  // The first load and five retries, all within `announceStarted`, as no game time passes here.
  EXPECT_EQ(ad("a").loads, 6);
  selector.select("ordered");
  // The retries are used up, so a request brings one more load and no new round of them.
  EXPECT_EQ(ad("a").loads, 7);
  // "b" stands in the placement too and is not ready, yet neither the start nor the request loads
  // it.
  EXPECT_EQ(ad("b").loads, 0);
}

struct RecordingSurface : AdSurface {
  Size contentSize() const override { return {1560, 720}; }
  void showInline(const std::string&, const Box& box, Duration) override { area = box; }
  void showPlaceholder(const std::string&, const Box& box) override { area = box; }
  void hideInline(const std::string&, Duration) override { area.reset(); }
  // Wraps a callback that takes no argument, so that `close` can end an interstitial and a video
  // alike; the flag is dropped.
  void showInterstitial(Callback<> onClosed) override {
    close = [=] { onClosed(); };
  }
  void showVideo(Callback<bool> onClosed) override { close = onClosed; }

  std::optional<Box> area;
  Callback<bool> close;
};

class AdWrappers : public Fixture {
protected:
  /// Starts a network that has one unit, and loads it.
  AdResource& start(const std::string& name, std::unique_ptr<AdPlugin> plugin,
                    const AdResourceEntry& entry) {
    // Replaces the network of an earlier call, so a resource obtained from that call must not be
    // used any more.
    network = makeAdNetwork(name, std::move(plugin), environment);
    AdResource& resource = network->createResource(entry);
    network->init([&] { resource.load({}); }, {});
    wait(100ms);
    // Drops what the start itself reported, so that a test sees only what it caused.
    reports.clear();
    return resource;
  }

  AdShowListeners listenTo(const AdResource& resource) {
    // The listeners keep a reference to the resource and read `isRewarded` only when the ad is
    // hidden, so the resource must outlive the show.
    return {[this] { reports.push_back("shown"); },
            [this, &resource] { reports.push_back(resource.isRewarded ? "rewarded" : "hidden"); },
            [this] { reports.push_back("failure"); }};
  }

  std::vector<std::string> reports;
  RecordingSurface surface;
  LocalAds local{scheduler, surface};
  AdEnvironment environment{scheduler, surface, false, false,
                            [this](const std::string& message) { reports.push_back(message); }};
  // Declared last and so destroyed first, while the environment, the surface and the reports it
  // refers to still exist.
  std::unique_ptr<AdNetwork> network;
};

TEST_F(AdWrappers, EveryVideoNetworkTellsWatchedFromSkippedFromUnfilled) {
  for (const std::string name :
       {"admob_nimbo", "applovin", "chartboost", "unityads", "admob_vantor", "yomob", "adfully"}) {
    SCOPED_TRACE(name);
    // The fixture is shared by all the names, so what the previous round sold out has to be reset.
    local.soldOut = {};
    AdResource& video =
        start(name, local.makePlugin(name),
              {.adType = AdType::rewardedVideo,
               .baseArgs = json(name == "yomob" ? R"(["scene"])" : R"([{"unitId": "v"}])")});
    // Watched comes first, so a reward that stuck to the resource would show up as a second
    // "rewarded". Each show is followed by a load for the next one.
    for (const bool isWatched : {true, false}) {
      video.show(listenTo(video));
      surface.close(isWatched);
      video.load({});
      wait(100ms);
    }
    // Set after the last load, so it is the show that reports the failure. Of these networks,
    // "unityads" alone reports a skipped video as rewarded.
    local.soldOut = {AdType::rewardedVideo};
    video.show(listenTo(video));
    EXPECT_THAT(reports, ElementsAre("shown", "rewarded", "shown",
                                     name == "unityads" ? "rewarded" : "hidden", "failure"));
  }
}

TEST_F(AdWrappers, InlineAdsReportOnceAndStandWhereTheyAreAsked) {
  struct Case {
    std::string network;
    bool hasPlugin;
    AdType type;
    Box area;
  };
  // The surface is 1560 by 720. A 600 by 500 box centred at (780 + 320, 360 - 50) starts at (800,
  // 60). The "applovin" banner ignores the position and sits at the bottom centre: (1560 - 640) /
  // 2 = 460 and 720 - 100 = 620. "inmobi" keeps the corner and width of the area and takes its
  // height from 16:9, 320 * 9 / 16 = 180, with or without a plugin.
  for (const Case& each : {Case{"admob_vantor", true, AdType::banner, {800, 60, 600, 500}},
                           Case{"adfully", true, AdType::nativeAd, {800, 60, 600, 500}},
                           Case{"applovin", true, AdType::banner, {460, 620, 640, 100}},
                           Case{"inmobi", true, AdType::nativeAd, {10, 20, 320, 180}},
                           Case{"inmobi", false, AdType::nativeAd, {10, 20, 320, 180}}}) {
    SCOPED_TRACE(each.network);
    AdResource& ad = start(
        each.network, each.hasPlugin ? local.makePlugin(each.network) : nullptr,
        {.adType = each.type, .showArgs = json(R"([{"size": "rectangle", "positionY": 9}])")});
    ad.show(listenTo(ad), {.position = Vec2{320, -50}, .area = Box{10, 20, 320, 1}});
    EXPECT_EQ(surface.area, each.area);
    ad.hide();
    EXPECT_FALSE(surface.area);
    EXPECT_THAT(reports, ElementsAre("shown", "hidden"));
  }
}

TEST_F(AdWrappers, WithoutItsPluginANetworkFallsBackToItsSubstitute) {
  for (const char* name : {"admob_vantor", "adfully"}) {
    EXPECT_FALSE(start(name, nullptr, {.adType = AdType::rewardedVideo}).isLoaded()) << name;
  }
  AdResource& video = start("yomob", nullptr, {.adType = AdType::rewardedVideo});
  video.show(listenTo(video));
  // The reward comes without a call to `surface.close`.
  EXPECT_THAT(reports, ElementsAre("shown", "rewarded"));
}

struct ScriptedPlugin : AdPlugin {
  void init(AdListener given, const JsonReader&) override {
    listener = given;
    // The first and second starts fail and the third succeeds.
    listener({.phase = "init", .isError = ++starts < 3});
  }
  AdListener listener;
  int starts = 0;
};

TEST_F(AdWrappers, AFailedStartIsRepeatedEachSecondAndAStrayEventIsReported) {
  auto owned = std::make_unique<ScriptedPlugin>();
  // Stays valid after the move, which hands over the pointer and leaves the object where it is.
  const ScriptedPlugin& plugin = *owned;
  AdResource& first = start("applovin", std::move(owned), {.id = "1", .adType = AdType::banner});
  EXPECT_EQ(plugin.starts, 1);
  // With the 100 ms spent in `start` this makes exactly 2 s: starts at 0 s, 1 s and 2 s, the last
  // of which succeeds.
  wait(1900ms);
  EXPECT_TRUE(network->isInitialized());
  wait(5s);
  EXPECT_EQ(plugin.starts, 3);

  // A second banner entry gets the resource of the first, whatever its id.
  EXPECT_EQ(&network->createResource({.id = "2", .adType = AdType::banner}), &first);
  plugin.listener({.phase = "loaded", .type = "interstitial"});
  EXPECT_THAT(reports,
              ElementsAre("WARNING: 未定義のリソースです: interstitial, loaded, applovin"));
}

/// Keeps the listener that each unit is registered with, and has every unit loaded.
struct RegisteringPlugin : AdPlugin {
  void registerUnit(const AdUnit&, AdListener given) override { listener = given; }
  bool isLoaded(const AdUnit&) override { return true; }
  AdListener listener;
};

TEST_F(AdWrappers, AVideoThatFailsToStartFailsOnlyTheShowThatAskedForIt) {
  auto owned = std::make_unique<RegisteringPlugin>();
  const RegisteringPlugin& plugin = *owned;
  AdResource& video = start("adfully", std::move(owned), {.adType = AdType::rewardedVideo});
  video.show(listenTo(video));
  plugin.listener({.phase = "rewarded_video_start_failed"});
  // The first failure has already ended the show, so this one finds nobody to tell. The same holds
  // for the failure after the close below.
  plugin.listener({.phase = "rewarded_video_start_failed"});
  video.show(listenTo(video));
  plugin.listener({.phase = "rewarded_video_started"});
  plugin.listener({.phase = "rewarded_video_closed"});
  plugin.listener({.phase = "rewarded_video_start_failed"});
  EXPECT_THAT(reports, ElementsAre("failure", "shown", "hidden"));
}

}  // namespace
}  // namespace zq
