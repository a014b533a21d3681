// The game's announcements of itself, and what they do.
#include "view/self_ads.hpp"

#include "model/club_room/self_ads.hpp"
#include "model/episode.hpp"
#include "model/game_manager.hpp"
#include "model/self_ad_action.hpp"
#include "model/user.hpp"
#include "scene/container_scene.hpp"
#include "scene/empty.hpp"
#include "scene/part_progress.hpp"
#include "scene/part_scene.hpp"
#include "scene/self_ad_action.hpp"
#include "support/driver.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Feeds announcement records to the game through patch files and follows them from selection to
// the action they carry out. The view starts the game before a test's body runs, and define then
// replaces a data file, so records have to be defined before the load that should see them. The
// tests go from choosing records and parsing action texts to the popup's taps, the scenes an
// action may open and the dates that are judged by the server's clock.
class SelfAdsPlay : public Play {
protected:
  // The records go in without their wrapper, which is added here. Defining the same path again
  // overwrites the earlier file.
  void define(const std::string& path, const std::string& records) {
    dir.write("patches/" + path, R"({"data": [)" + records + "]}");
    game().files.usePatches(dir.path() / "patches");
  }

  View& view = startBlank();
};

TEST_F(SelfAdsPlay, AnnouncementsSuitTheVersionAndTheProgress) {
  define(SelfAds::FILE_PATH, R"(
    {"image": "same", "condition": "1.00"},
    {"image": "older", "condition": 0.9},
    {"image": "from", "condition": 0.9, "symbol": "above"},
    {"image": "future", "condition": 1.01, "symbol": "above"},
    {"image": "until", "condition": 1.01, "symbol": "bellow"},
    {"image": "ending", "condition": 1, "isClearNormalEnd": true},
    {"image": "club", "condition": 1, "isUnlockClubRoom": true})");
  const auto selected = [this] {
    std::string images;
    for (const SelfAd& ad : SelfAds::load(game().files).select(player())) {
      images += ad.image + " ";
    }
    return images;
  };
  // The version compares as 1.00, whether a condition is text or number. Without a symbol it must
  // be equal, so 0.9 is out. With "above" 0.9 passes and 1.01 does not, and with "bellow", spelled
  // so in the data, 1.01 passes. The ending waits for the normal end.
  EXPECT_EQ(selected(), "same from until club ");
  player().gameManager().setUnlockFriendCharas({"アカリ"});
  // The club record was already chosen before a friend was unlocked, and it stays chosen.
  EXPECT_EQ(selected(), "same from until club ");
}

TEST_F(SelfAdsPlay, TheTwoReadersEndAValueDifferentlyAndRefuseAnUnknownEpisode) {
  using enum SelfAdAction::Kind;
  using enum SelfAdAction::Values;
  const auto parse = [episodes = Episodes::load(game().files)](const char* text, auto values) {
    return SelfAdAction::parse(text, values, episodes);
  };
  // The plain reader stops a value at the first capital: "xYz" becomes "x", and "Z" leaves
  // nothing, so the key l is dropped. The other reader keeps "xYz" whole.
  EXPECT_EQ(parse("scene=a.b&k=xYz&l=Z", plain),
            (SelfAdAction{gotoScene, "scene.a.b", {{"k", "x"}}}));
  EXPECT_EQ(parse("scene=a&k=xYz", any), (SelfAdAction{gotoScene, "scene.a", {{"k", "xYz"}}}));
  EXPECT_EQ(parse("showPointCampaign", any), (SelfAdAction{showOverlay, "scene.point_campaign"}));
  for (const char* text : {"", "scene=", "other", "scene=a&episodeId=../x"}) {
    EXPECT_EQ(parse(text, any).kind, none) << text;
  }
  // The refused episode is named in the log, which sets it apart from text that is simply no
  // action.
  EXPECT_TRUE(logged.takeWarning("../x"));
}

struct TargetParams {
  // This is the way an announcement's leftover keys reach a scene: the scene's parameters are
  // built from the texts.
  static TargetParams fromTexts(SceneTexts texts) { return {texts["word"]}; }
  std::string word;
};

struct TargetScene : ContainerScene<TargetParams> {
  using ContainerScene::ContainerScene;
  // Puts the word on screen, so that seeing it proves the parameter came through.
  void willShow() override { container.addText(params.word); }
};

TEST_F(SelfAdsPlay, ThePopupComesOnceARunAndCarriesItsActionsOut) {
  defineScene<TargetScene>(game(), SceneId<TargetParams>{"scene.target"});
  define(SelfAds::FILE_PATH, R"(
    {"image": "club_room.png", "title": "部室へようこそ", "description": "推理の合間に、ひと休みしていきませんか。",
     "condition": 1, "action": "https://example.com/"},
    {"image": "epilogue.png", "condition": 1,
     "action": "scene=target&episodeId=after_normal_end&word=hello"})");
  SelfAdsPopup& popup = view.add<SelfAdsPopup>();
  game().homeAnnouncements().offer(popup);
  // Announcements are still switched off. This refused offer does not use up the one showing of
  // the run, as the next offer still succeeds.
  EXPECT_FALSE(popup.isShown());

  game().settings.isSelfAdsEnabled = true;
  game().homeAnnouncements().offer(popup);
  tap(text("確認する").nth(0));
  EXPECT_THAT(device().system.openedUrls, ElementsAre("https://example.com/"));
  wait(300ms);
  screenshot("self_ads");
  // Opening the address has left the popup up, so the second announcement can still be tapped.
  tap(text("確認する").nth(1));
  waitFor(text("hello"));
  // The episode named in the action becomes the last one played before the new scene is seen,
  // while word goes to the scene itself.
  EXPECT_EQ(player().user().lastPlayedEpisodeId(), "after_normal_end");
  game().homeAnnouncements().offer(popup);
  EXPECT_FALSE(popup.isShown());
}

TEST_F(SelfAdsPlay, AnAnnouncementCannotOpenWhatOnlyAPartOpens) {
  const std::string before = game().scenes.currentId();
  // Scenes that only the game opens, and scenes opened without the part or story they need.
  for (const std::string action :
       {"scene=survey_map&partId=part_1_survey_1&episodeId=main",
        "scene=survey_room&partId=part_1_survey_1&episodeId=main",
        "scene=part_progress&episodeId=main", "scene=part_progress", "scene=empty",
        "scene=empty&time=500", "scene=story&episodeId=main", "scene=story&partId=part_1_story_1",
        "scene=story&partId=part_9_story_9&episodeId=main",
        "scene=survey&partId=part_1_story_1&episodeId=main", "scene=question&episodeId=main",
        "scene=judge&partId=part_1_question_1&episodeId=main", "scene=end_credit",
        "scene=end_credit&partId=part_1_story_1", "scene=kizuna_questionnaire",
        "scene=kizuna_questionnaire&characterStoryId=nobody", "scene=part_start_animation",
        "scene=club_room.unlock_chara", "scene=club_room.unlock_chara&charaIds=nobody"}) {
    execClubRoomAdAction(game(), action);
    wait(1s);
    EXPECT_EQ(game().scenes.currentId(), before) << action;
    EXPECT_EQ(game().scenes.overlayId(), "") << action;
    // Cuts the scene's name out for the warning: "scene=" is 6 characters, so with the & at 16, 10
    // characters remain, "survey_map". Without an & the count is huge and substr stops at the end
    // of the text, which gives "empty" for "scene=empty".
    EXPECT_TRUE(logged.takeWarning(action.substr(6, action.find('&') - 6))) << action;
  }
  // The counterpart: the same story part opens once both its part and its episode are given, so
  // the refusals above are not due to the scene as such.
  execClubRoomAdAction(game(), "scene=story&partId=part_1_story_1&episodeId=main");
  wait(1s);
  EXPECT_EQ(game().scenes.currentId(), STORY_SCENE.name);
}

TEST_F(SelfAdsPlay, AnAnnouncementsTextsBecomeTheBlackHopsTimeAndTheOverlaysFlags) {
  struct Row {
    SceneTexts texts;
    Duration time;
    bool isCleared;
    bool isPartSelect;
    std::string episodeId;
  };
  // Just the word "true" sets a flag; "1" and "yes" leave it false. A time that is no number
  // becomes 0, as a missing one does, and a missing episode becomes "main".
  for (const auto& [texts, time, isCleared, isPartSelect, episodeId] :
       std::vector<Row>{{{}, 0ms, false, false, "main"},
                        {{{"time", "1500"},
                          {"isCleared", "true"},
                          {"isPartSelect", "true"},
                          {"episodeId", "after_normal_end"}},
                         1500ms,
                         true,
                         true,
                         "after_normal_end"},
                        {{{"time", "soon"}, {"isCleared", "1"}, {"isPartSelect", "yes"}},
                         0ms,
                         false,
                         false,
                         "main"}}) {
    SCOPED_TRACE(testing::PrintToString(texts));
    EXPECT_EQ(EmptyParams::fromTexts(texts).time, time);
    const PartProgressParams overlay = PartProgressParams::fromTexts(texts);
    EXPECT_EQ(overlay.isCleared, isCleared);
    EXPECT_EQ(overlay.isPartSelect, isPartSelect);
    EXPECT_EQ(overlay.episodeId, episodeId);
  }
}

TEST_F(SelfAdsPlay, ThePopupHidesBeforeTheCampaignItLeadsToOpens) {
  define(SelfAds::FILE_PATH, R"({"image": "club_room.png", "condition": 1,
                                 "action": "showPointCampaign"})");
  game().settings.isSelfAdsEnabled = true;
  SelfAdsPopup& popup = view.add<SelfAdsPopup>();
  game().homeAnnouncements().offer(popup);
  // Optional, so that a signal that never came, which leaves it empty, cannot pass for a popup
  // that was hidden.
  std::optional<bool> wasShown;
  // Looks at the popup at the moment the next scene is about to show. After the change it would be
  // too late to tell the order.
  game().scenes.willShow.connect(view.scope(), [&] { wasShown = popup.isShown(); });
  tap(text("確認する"));
  EXPECT_EQ(wasShown, false);
  waitForScene("scene.point_campaign");
}

TEST_F(SelfAdsPlay, TheClubRoomsAdsFollowTheServersClock) {
  define(ClubRoomSelfAds::FILE_PATH, R"(
    {"image": "ends now", "type": "main", "endAt": "2024-06-10 11:00:00"},
    {"image": "later", "type": "main", "startAt": "2024-06-10 11:00:01"},
    {"image": "small", "type": "sub"})");
  ClubRoomSelfAds& ads = player().clubRoomSelfAds();
  std::string outcome;
  const auto load = [&] {
    ads.load(
        view.scope(), [&] { outcome = "loaded"; }, [&] { outcome = "failed"; });
    server.settle(device().http);
    // The sub ad has no dates but does not count among the main ones, and the two main ads are
    // never valid together.
    EXPECT_EQ(ads.getMainAds().size(), 1u);
    return ads.getMainAds().at(0).image + " " + outcome;
  };
  const Time serverNow = clock.fromLocal({2024, 6, 10, 11});
  // The device runs an hour ahead, at 12:00, so the two clocks choose different ads.
  clock.set(serverNow + 1h);
  server.answer("/timestamp", 500, "");
  // Without the server's time the load reports failure but still chooses by the device: at 12:00
  // the first ad has ended and the second has begun.
  EXPECT_EQ(load(), "later failed");
  server.answer("/timestamp", 200, std::to_string(toUnixTime(serverNow)));
  // At exactly 11:00:00 the end time still counts as valid, and the ad that starts one second
  // later does not show yet.
  EXPECT_EQ(load(), "ends now loaded");
}

}  // namespace
}  // namespace zq
