// Advertising on every screen: idle ads, the ad removal, framed ads and rewarded videos.
#include <nlohmann/json.hpp>

#include "model/character.hpp"
#include "model/product_item_bag.hpp"
#include "model/user.hpp"
#include "scene/side_menu/side_menu.hpp"
#include "support/driver.hpp"
#include "view/ads/advertising.hpp"
#include "view/cm_popup.hpp"
#include "view/modal.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

using testing::ElementsAre;
using Playback = LocalAds::Playback;

// Fixture for the ad tests. Callbacks made by note() append their words to heard, so one vector
// keeps both which callbacks ran and in what order, and exact ElementsAre checks also catch a
// callback that runs twice or should not run at all.
class AdsPlay : public Play {
protected:
  // Leaves idle ads on, so a test that stays quiet long enough gets one unasked. The screen
  // pointer is null until this has run. Tests that set windowSize or make the server fail from the
  // outset do so before calling it; supply() is changed afterwards.
  void start() {
    configure("__isIdleAdsEnabled", "true");
    screen = &startBlank();
    wait(1s);
  }

  AdsHelper& ads() { return ui().ads; }
  LocalAds& supply() { return ui().advertising.supply(); }
  // Puts the item straight into the bag, with no purchase or shop scene, so a test can switch the
  // removal on in the middle of a running screen.
  void buyAdRemoval() {
    player().productItemBag().add({.itemId = game().settings.itemIdRemoveAds});
  }
  // Captures the pointer, not a copy of the text, so pass string literals: the callback may run
  // long after this call has returned.
  Callback<> note(const char* what) {
    return [this, what] { heard.push_back(what); };
  }

  // Returns only once the frame has left the screen, so a check straight after it sees the state
  // after the closing and not the closing itself.
  void closeFrame() {
    tap(frame("btn_close"));
    waitUntilGone(frame("ad_frame"));
  }

  // Names the four possible outcomes in the order the helper takes them. Exactly one of these
  // words must reach heard for each offer, which expectOutcome() checks.
  void offerVideo(int tryCount = AdsHelper::REWARD_TRIES) {
    ads().tryRewardedVideoWithMessage(
        screen->scope(), "ヒント", tryCount,
        {note("success"), note("failure"), note("no fill"), note("no network")});
  }

  /// The offer has had its one outcome and left nothing behind.
  void expectOutcome(const std::string& outcome) {
    // The long wait gives a second, late outcome time to show up: a reward paid twice would read
    // "success", "success" and fail. Exchanging heard for an empty vector lets the same test make
    // another offer; anything recorded before the offer and not yet taken out fails here too.
    wait(20s);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(outcome));
    EXPECT_FALSE(ads().isBlocked());
    EXPECT_FALSE(ui().modal.isOpen());
  }

  // Not owned here. Its scope is handed to the ad calls and signal connections, so start() must
  // come before them.
  View* screen = nullptr;
  std::vector<std::string> heard;
};

// Pins the quiet time from both sides. A touch or a key after 40 seconds starts the count again,
// and so does the removal of the last blocker: 44 seconds later there is still no ad, 48 seconds
// later there is.
TEST_F(AdsPlay, AQuietPlayerGetsAnAdUnlessSomethingBlocksIt) {
  start();
  ads().interstitial.connect(screen->scope(), [this](AdsHelper::Phase phase) {
    heard.push_back(phase == AdsHelper::Phase::start ? "start" : "end");
  });
  wait(40s);
  tapAt(0, 0);
  wait(40s);
  pressKey("enter");
  wait(40s);
  // Blockers are kept by name. With "a" removed, "b" alone still holds back both the idle ad and
  // the one for a player who returns from 50 seconds away.
  ads().addBlocker("a");
  ads().addBlocker("b");
  wait(50s);
  ads().removeBlocker("a");
  stayAway(50s);
  ads().removeBlocker("b");
  wait(44s);
  EXPECT_THAT(heard, ElementsAre());
  wait(4s);
  screenshot("ad_idle");
  closeFrame();
  EXPECT_THAT(heard, ElementsAre("start", "end"));

  // Coming back to the game has its own, much shorter limit: two seconds away bring no ad, three
  // seconds do.
  stayAway(2s);
  EXPECT_FALSE(sees(frame("ad_frame")));
  stayAway(3s);
  waitFor(frame("ad_frame"));
}

// The taps land on the dialog and its veil after 30 quiet seconds. If either restarted the count,
// the ad would be over 40 seconds off; instead it starts within the next 14, as 30 + 14 = 44
// seconds from the beginning.
TEST_F(AdsPlay, TouchesThatADialogTakesDoNotPutTheIdleAdOff) {
  start();
  ads().interstitial.connect(screen->scope(), [this](AdsHelper::Phase phase) {
    heard.push_back(phase == AdsHelper::Phase::start ? "start" : "end");
  });
  ui().modal.showNotice(screen->scope(), "お知らせ");
  wait(30s);
  tap(text("お知らせ"));
  // The veil beside the dialog.
  const Vec2 beside = onScreen({300, 200});
  tapAt(beside.x, beside.y);
  wait(13s);
  EXPECT_THAT(heard, ElementsAre());
  wait(1s);
  EXPECT_THAT(heard, ElementsAre("start"));
  EXPECT_TRUE(ui().modal.isOpen());
}

// The banner is seen first, so its later absence is the removal's doing and not that of a banner
// that never came.
TEST_F(AdsPlay, TheAdRemovalStopsEverythingButRewardedVideos) {
  start();
  EXPECT_TRUE(sees(frame("ad_banner")));
  buyAdRemoval();
  // The removal is bought while the banner is up; hiding and showing the footers makes the game
  // decide anew whether to show one.
  ads().hideFooters();
  ads().showFooters();
  // The middle callback stays empty on purpose. Neither "shown" nor "failure" may be recorded by
  // these two calls: the first expectOutcome() below demands that "success" is the only word in
  // heard.
  ads().showRectangle(screen->scope(), "item_list", {note("shown"), {}, note("failure")});
  ads().showInterstitial(screen->scope(), "resume", {note("shown"), {}, note("failure")});
  stayAway(5s);
  // Longer than the quiet time of the idle ad, so that one would have come as well.
  wait(1min);
  for (const char* ad : {"ad_banner", "bg_ad_banner", "ad_rectangle", "ad_frame"}) {
    EXPECT_FALSE(sees(frame(ad))) << ad;
  }
  offerVideo();
  waitFor(frame("ad_video"));
  expectOutcome("success");

  // Even with no video to be had, the owner of the removal is paid.
  supply().soldOut = {AdType::rewardedVideo};
  offerVideo();
  expectOutcome("success");
}

// The first caller keeps the rectangle. A second rectangle and a framed ad, which needs one too,
// are refused through onFailure while it is up.
TEST_F(AdsPlay, OnlyOneRectangleShowsAtATime) {
  start();
  ads().showRectangle(screen->scope(), "item_list", {note("shown"), note("hidden")});
  ads().showRectangle(screen->scope(), "progress_popup", {.onFailure = note("refused")});
  ads().showInterstitial(screen->scope(), "idle", {.onFailure = note("no frame")});
  // Hiding goes by the caller's name. The refused caller does not hold the rectangle, so this must
  // leave it standing, as the layout check that follows confirms.
  ads().hide("progress_popup");
  EXPECT_EQ(laidOut(waitFor(frame("ad_rectangle"))), (Box{210, 60, 600, 500}));
  ads().hide("item_list");
  EXPECT_THAT(heard, ElementsAre("shown", "refused", "no frame", "hidden"));
  EXPECT_FALSE(ads().isBlocked());
}

// The frame goes away twice, once for the shop and once for good, yet onHidden is heard once: the
// trip to the shop counts as part of the same showing.
TEST_F(AdsPlay, AnIntroducedCharacterPresentsTheFramedAdWhoseShopButtonComesBackToIt) {
  // Must precede start(), which opens the window. 1024 by 768 is a 4:3 shape.
  windowSize = {1024, 768};
  start();
  player().characters().findByCharaId("ミミ")->isIntroduced = true;
  ads().showInterstitial(screen->scope(), "resume", {.onHidden = note("hidden")});
  waitFor(text("ミミ"));
  wait(2s);
  screenshot("ad_frame_4x3");
  tap(text("広告撤去する"));
  waitUntilGone(frame("ad_frame"));
  EXPECT_FALSE(sees(frame("ad_rectangle")));
  waitForScene("scene.vantor_product_shop");
  tap(frame("btn_back"));
  waitFor(frame("ad_frame"));
  closeFrame();
  EXPECT_THAT(heard, ElementsAre("hidden"));
}

TEST_F(AdsPlay, WhileTheStoryHasIntroducedNobodyTheGuidePresentsTheFramedAd) {
  start();
  // The loop variable has to be a reference; with a copy the player's own characters would stay
  // introduced.
  for (Character& character : player().characters().data) {
    character.isIntroduced = false;
  }
  ads().showInterstitial(screen->scope(), "resume", {.onHidden = note("hidden")});
  waitFor(text("ホロ"));
  EXPECT_FALSE(sees(text("アカリ")));
  closeFrame();
  EXPECT_THAT(heard, ElementsAre("hidden"));
}

// While the notice is open the frame's close button is out of reach, so the dialog has to be
// closed before closeFrame() can work.
TEST_F(AdsPlay, AFramedAdLiesUnderADialogAndClosesOnceTheDialogHasGone) {
  start();
  ui().modal.showNotice(screen->scope(), "お知らせ");
  ads().showInterstitial(screen->scope(), "resume", {.onHidden = note("hidden")});
  waitFor(frame("ad_rectangle"));
  wait(1s);
  screenshot("ad_frame_over_dialog");
  EXPECT_FALSE(canTap(frame("btn_close")));
  EXPECT_THAT(coveredButtons(), ElementsAre()) << "the ad's picture lies with its frame";
  tap(text("閉じる"));
  closeFrame();
  EXPECT_FALSE(sees(frame("ad_rectangle")));
  EXPECT_THAT(heard, ElementsAre("hidden"));
}

TEST_F(AdsPlay, AnIdleAdThatComesWhileTheSideMenuIsOpenLiesWhollyUnderItsDimming) {
  start();
  game().sideMenu().show();
  // The minute leaves room for the quiet time of more than 44 seconds that comes before an idle
  // ad.
  waitUntil([this] { return sees(frame("ad_rectangle")); }, "the idle ad", 1min);
  wait(1s);
  screenshot("ad_idle_under_side_menu");
  EXPECT_TRUE(sees(frame("ad_frame")));
  EXPECT_THAT(coveredButtons(), ElementsAre());
  // The ad lies below the dimming and takes no tap, while the menu's own entry is reachable over
  // its whole area.
  EXPECT_FALSE(canTap(frame("ad_rectangle")));
  EXPECT_TRUE(canTapWhole(text("お知らせ")));
}

TEST_F(AdsPlay, TheBannersLieAboveAFramedAd) {
  start();
  ads().showInterstitial(screen->scope(), "resume", {});
  waitFor(frame("ad_rectangle"));
  // Emitting the signal by hand raises the message at once, without waiting for a life to recover.
  player().user().freeLifeRecovered.emit();
  wait(1s);
  screenshot("banner_over_ad_frame");
  // The banner's panel closes it; under the frame's cover it could not be tapped.
  tap(text("ライフが回復しました！"));
  wait(1s);
  EXPECT_FALSE(sees(text("ライフが回復しました！")));
  EXPECT_TRUE(sees(frame("ad_rectangle")));
}

TEST_F(AdsPlay, AFramedAdClosesEvenWhenItsNetworkNeverSaysItHasGone) {
  start();
  // The supply hides the ad but does not report it, so the frame must finish by itself within the
  // 200 ms below: report, take down the picture and release its block.
  supply().hidesSilently = true;
  ads().showInterstitial(screen->scope(), "resume", {.onHidden = note("hidden")});
  waitFor(frame("ad_frame"));
  wait(1s);
  tap(frame("btn_close"));
  wait(200ms);
  EXPECT_FALSE(sees(frame("ad_frame")));
  EXPECT_FALSE(sees(frame("ad_rectangle")));
  EXPECT_THAT(heard, ElementsAre("hidden"));
  EXPECT_FALSE(ads().isBlocked()) << "the idle ad may come again";
  // From here the supply reports again. A leftover of the first ad would show up as a second
  // "hidden" or as a refusal of this rectangle.
  supply().hidesSilently = false;
  ads().showRectangle(screen->scope(), "item_list", {note("next shown"), note("next hidden")});
  waitFor(frame("ad_rectangle"));
  ads().hide("item_list");
  EXPECT_THAT(heard, ElementsAre("hidden", "next shown", "next hidden"))
      << "the hidden report is given once, and the next rectangle is not refused";
}

TEST_F(AdsPlay, AFramedWebAdIsShownAtOnceAndItsPictureFollows) {
  // Holding back only the picture separates two moments: the frame with its web view counts as
  // shown within 100 ms, and "rectangle" appears once the server answers.
  server.stall("/ads/rectangle.jpg");
  start();
  supply().soldOut = {AdType::banner};
  ads().showInterstitial(screen->scope(), "idle", {note("shown"), note("hidden"), note("failure")});
  waitFor(frame("ad_frame"), 100ms);
  EXPECT_TRUE(sees(frame("web_view")));
  EXPECT_FALSE(sees(frame("rectangle")));
  EXPECT_THAT(heard, ElementsAre("shown"));
  server.heal();
  waitFor(frame("rectangle"));
  wait(1s);
  screenshot("ad_frame_web");
  closeFrame();
  EXPECT_THAT(heard, ElementsAre("shown", "hidden"));
  EXPECT_FALSE(ads().isBlocked());
}

TEST_F(AdsPlay, AFullScreenAdLiesAboveTheModalAndEndsOnceOnEveryPlatform) {
  start();
  // With banners sold out, "resume" gets a full-screen ad, whereas "idle" in the test above gets a
  // web page in the frame.
  supply().soldOut = {AdType::banner};
  ui().modal.showNotice(screen->scope(), "お知らせ");
  // The element type is std::string so that the comparison with "ios" below compares text; with
  // const char* it would compare addresses.
  for (const std::string platform : {"linux", "ios", "android"}) {
    SCOPED_TRACE(platform);
    game().settings.platform = platform;
    ads().showInterstitial(screen->scope(), "resume", {.onHidden = note("hidden")});
    wait(2s);
    screenshot("ad_interstitial");
    EXPECT_FALSE(canTap(text("閉じる").nth(0)));
    // Only on iOS is the game turned down to 0.01 during the ad; on each platform it must be back
    // at 1 after the close.
    EXPECT_EQ(device().audio.masterVolume(), platform == "ios" ? 0.01 : 1);
    tap(text("広告を閉じる"));
    wait(1s);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("hidden"));
    EXPECT_EQ(device().audio.masterVolume(), 1);
  }
}

TEST_F(AdsPlay, NothingThatComesLaterLiesOverAFullScreenAdOrItsClose) {
  start();
  supply().soldOut = {AdType::banner};
  ads().showInterstitial(screen->scope(), "resume", {.onHidden = note("hidden")});
  wait(2s);
  // A tutorial that starts to wait lays its tap blocker over everything else.
  screen->add<TutorialView>().show({.tutorialIds = {"部室について"}, .delay = 10s});
  // One second into a delay of ten, so the tutorial's blocker is still up when the ad's close
  // button is tapped.
  wait(1s);
  screenshot("ad_interstitial_over_tutorial_wait");
  EXPECT_TRUE(canTapWhole(text("広告を閉じる")));
  tap(text("広告を閉じる"));
  wait(1s);
  EXPECT_THAT(heard, ElementsAre("hidden"));
}

// The banner goes away when its link is followed and returns either with a touch of the game or
// when the player comes back from elsewhere; five seconds of waiting alone do not bring it back.
TEST_F(AdsPlay, AWebPageStandsInForTheBannerAndItsLinkLeadsToTheBrowser) {
  start();
  supply().soldOut = {AdType::banner};
  ads().hideFooters();
  ads().showFooters();
  EXPECT_EQ(laidOut(waitFor(frame("banner"))), (Box{460, 620, 640, 100}));
  wait(1s);
  screenshot("ad_web_banner");
  tap(frame("banner"));
  EXPECT_THAT(device().system.openedUrls, ElementsAre(server.url() + "/pages/apps"));
  wait(5s);
  EXPECT_FALSE(sees(frame("banner")));
  // A desktop keeps the game in front: the player's next touch of it brings the banner back.
  tapAt(0, 0);
  wait(500ms);
  EXPECT_TRUE(sees(frame("banner")));

  tap(frame("banner"));
  EXPECT_FALSE(sees(frame("banner")));
  stayAway(1s);
  waitFor(frame("banner"));

  // Counted from here, 20 seconds load the picture twice more. After hideFooters() even two
  // minutes add nothing, so the reloading must stop with the banner.
  const int loads = server.count("banner.jpg");
  wait(20s);
  EXPECT_EQ(server.count("banner.jpg"), loads + 2);
  ads().hideFooters();
  wait(2min);
  EXPECT_EQ(server.count("banner.jpg"), loads + 2);
}

TEST_F(AdsPlay, ABannerComesOnceAPageThatFailedToDownloadArrives) {
  server.drop("/ads/banner.html");
  start();
  supply().soldOut = {AdType::banner};
  ads().hideFooters();
  ads().showFooters();
  wait(5s);
  EXPECT_FALSE(sees(frame("web_view")));
  // Nobody calls showFooters() again: the failed download has to be repeated by itself.
  server.heal();
  waitFor(frame("banner"));
}

// Success needs no dialog. A skipped video and an unreachable status page each explain themselves
// first, and their outcome is checked after OK.
TEST_F(AdsPlay, AVideoIsWatchedSkippedOrOutOfReach) {
  start();
  offerVideo();
  wait(2s);
  screenshot("ad_video");
  EXPECT_TRUE(ads().isBlocked());
  expectOutcome("success");

  offerVideo();
  tap(text("スキップ"));
  waitFor(text(ui().tr("動画視聴失敗1")));
  tap(text("OK"));
  expectOutcome("failure");

  server.drop("/cgame/status.html");
  offerVideo();
  waitFor(text(ui().tr("動画視聴失敗3")));
  tap(text("OK"));
  expectOutcome("no network");
}

TEST_F(AdsPlay, WithoutAVideoNineAttemptsLeadToAnAdThatClosesOnceItsLineIsRead) {
  start();
  supply().soldOut = {AdType::rewardedVideo};
  offerVideo();
  waitFor(frame("ad_frame"));
  // The status page is fetched once per attempt, so the server's count shows how many attempts
  // were made.
  EXPECT_EQ(server.count("/cgame/status.html"), 9);
  pressKey("enter");
  wait(3s);
  EXPECT_FALSE(canTap(frame("btn_close")));
  EXPECT_FALSE(sees(text("広告撤去する")));
  // The line reads on under a tap anywhere on the frame.
  const Vec2 onTheFrame = onScreen({-300, 0});
  tapAt(onTheFrame.x, onTheFrame.y);
  closeFrame();
  expectOutcome("success");

  // Now the fallback ads are sold out as well, and with a single try the offer ends in "no fill"
  // instead of a reward.
  supply().soldOut = {AdType::rewardedVideo, AdType::banner, AdType::interstitial};
  offerVideo(1);
  waitFor(text(ui().tr("動画視聴失敗2")));
  tap(text("OK"));
  expectOutcome("no fill");
}

TEST_F(AdsPlay, AVideoThatNeverStartsOrGetsStuckStillPaysOnce) {
  start();
  supply().playback = Playback::neverStarts;
  offerVideo();
  // Brackets the patience for a video that does not start: nothing after 9.9 seconds, the
  // substitute ad shortly after.
  wait(9900ms);
  EXPECT_FALSE(sees(frame("ad_frame")));
  waitFor(frame("ad_frame"));
  pressKey("escape");
  closeFrame();
  expectOutcome("success");

  // A video that starts but does not finish gets a dialog rather than a substitute ad, and closing
  // it pays the reward.
  supply().playback = Playback::getsStuck;
  offerVideo();
  waitFor(text(ui().tr("広告が再生できない不具合")));
  tap(text("閉じる"));
  expectOutcome("success");
}

TEST_F(AdsPlay, TheQuietFormFallsBackWithoutClosingADialogItDidNotOpen) {
  start();
  supply().playback = Playback::neverStarts;
  ui().modal.showNotice(screen->scope(), "お知らせ");
  ads().tryRewardedVideo(screen->scope(), "ヒント", 0,
                         {note("success"), note("failure"), note("no fill"), note("no network")});
  // Eleven seconds cover the roughly ten that pass before the fallback.
  waitFor(frame("ad_frame"), 11s);
  EXPECT_TRUE(sees(text("お知らせ"))) << "the fallback closed someone else's dialog";
  wait(1s);
  screenshot("ad_quiet_fallback_over_dialog");
  tap(text("閉じる"));
  pressKey("escape");
  closeFrame();
  expectOutcome("success");

  buyAdRemoval();
  ui().modal.showNotice(screen->scope(), "お知らせ");
  // The supply still never starts a video, so this reward comes from the ad removal alone, and the
  // notice stays open throughout.
  ads().tryRewardedVideo(screen->scope(), "ヒント", 0, {.onRewardSuccess = note("success")});
  wait(10s);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("success"));
  EXPECT_TRUE(sees(text("お知らせ")));
}

TEST_F(AdsPlay, AVideoThatStartsAfterItsFallbackLeavesTheNextOffersBlockerAlone) {
  start();
  supply().playback = Playback::startsLate;
  offerVideo();
  waitFor(frame("ad_frame"), 11s);
  pressKey("escape");
  closeFrame();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("success"));

  // The second offer gets stuck and keeps its blocker until its dialog is closed. If the first
  // offer's late video released by mistake, the block would already be gone when the video leaves
  // the screen.
  supply().playback = Playback::getsStuck;
  offerVideo();
  waitFor(frame("ad_video"));
  waitUntilGone(frame("ad_video"));
  EXPECT_TRUE(ads().isBlocked()) << "the late video ended the later offer's hold";
  tap(text("閉じる"));
  expectOutcome("success");
}

TEST_F(AdsPlay, TheCmPromptExplainsTheAdRemovalAndReportsItsClosing) {
  start();
  CmPopup& popup = screen->add<CmPopup>({});
  popup.show(note("hidden"));
  wait(300ms);
  screenshot("cm_popup");
  tap(frame("btn_help"));
  wait(300ms);
  // While the help is open, the button of the prompt below it takes no tap.
  EXPECT_FALSE(canTap(text("CMを見る").nth(0)));
  for (int page = 0; page < 4; ++page) {
    pressKey("enter");
    wait(400ms);
  }
  tap(frame("btn_close"));
  EXPECT_THAT(heard, ElementsAre("hidden"));
}

}  // namespace
}  // namespace zq
