// The road from one part to the next: lives, new members and the next day.
#include <nlohmann/json.hpp>

#include "config/settings.hpp"
#include "model/game_manager.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "scene/club_room/unlock_chara.hpp"
#include "scene/part_progress.hpp"
#include "scene/part_start_animation.hpp"
#include "support/flow_play.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/bad_end.hpp"

namespace zq {
namespace {

using testing::Contains;

// Plays the way between two parts. win() finishes a part, the text "starts ..." shows which one
// the game opened next, and events collects what was reported on the way.
class BetweenPartsPlay : public FlowPlay {
protected:
  void closeFanfare() {
    waitForScene(PART_PROGRESS_SCENE.name);
    tapAt(0, 0);
  }

  // The five seconds are needed: the button takes no tap while the countdown runs, as the next-day
  // test shows by tapping after three.
  void tapNextDay() {
    waitForScene("scene.next_date");
    wait(5s);
    tap(frame("next_day_ja"));
  }
};

// Follows one life through the popup. Two early presses of enter must leave the count alone; only
// the one after the tutorial has closed costs a life, and the story part that follows the question
// costs none.
TEST_F(BetweenPartsPlay, AWonPartLeadsIntoTheNextWhichChargesItsLifeAfterTheFirstTimeTutorial) {
  start();
  const int before = lives();
  win("part_1_survey_1");
  wait(1500ms);
  screenshot("part_clear");
  EXPECT_EQ(progress().mostAdvancedPartId(), "part_1_survey_1");
  closeFanfare();
  wait(1s);
  screenshot("life_use");
  EXPECT_FALSE(canTap(text("消費して進む")));
  pressKey("enter");
  wait(100ms);
  EXPECT_EQ(lives(), before) << "the popup takes no key before its tutorial has shown";
  waitFor(text("ライフについて"));
  pressKey("enter");
  wait(100ms);
  EXPECT_EQ(lives(), before) << "nor while the tutorial fades in";
  EXPECT_TRUE(sees(text("ライフについて")));
  // The tutorial counts as done while it is still on screen, not when it is closed.
  EXPECT_TRUE(player().tutorial().isClear("lifeTicket"));
  tap(frame("btn_close"));
  wait(500ms);
  pressKey("enter");
  waitFor(text("starts part_1_question_1"));
  EXPECT_EQ(lives(), before - 1);

  tap(text("win"));
  waitForScene(PART_PROGRESS_SCENE.name);
  wait(3s);
  pressKey("enter");
  waitFor(text("starts part_1_story_2"));
  EXPECT_EQ(lives(), before - 1);

  // Winning an older part again must not move the most advanced part back.
  win("part_0_survey_1");
  closeFanfare();
  EXPECT_EQ(progress().mostAdvancedPartId(), "part_1_question_1");
}

TEST_F(BetweenPartsPlay, WithoutLivesTheRoadEndsInThePartList) {
  start();
  // With the tutorial already done, the popup takes the tap at once.
  player().tutorial().clear("lifeTicket");
  clearUpTo("part_1_survey_1");
  player().user().setLife(0, 0);
  win("part_1_survey_1");
  closeFanfare();
  tap(text("消費して進む"));
  wait(500ms);
  // The tap on the paying button started nothing: without a life the part is not even counted as
  // played.
  EXPECT_EQ(progress().getPartData("part_1_question_1").playCount, 0);
  tap(text("パート一覧に戻る"));
  waitForScene(CHAPTER_SELECT_SCENE.name);
  EXPECT_TRUE(canTap(text("最初の尋問")));
  EXPECT_TRUE(sees(text("-1")));
}

TEST_F(BetweenPartsPlay, NewMembersAreAnnouncedOnceAndAChapterWithoutItsDayGoesStraightOn) {
  start();
  // A small episode of its own: winning "a" announces new members, "b" ends chapter one and "c"
  // ends the last chapter. The empty next_date list leaves chapter one without a next day.
  dir.write("patches/json/extra/chapters.json", R"({"data": [
    {"chapterId": "one", "parts": [{"partId": "intro", "type": "調査"},
      {"partId": "a", "type": "調査", "appearCharactersAtClubRoom": ["ノア", "アカリ", "ネムリ"]},
      {"partId": "b", "type": "調査"}]},
    {"chapterId": "two", "parts": [{"partId": "c", "type": "調査"}]}]})");
  dir.write("patches/json/extra/next_date.json", R"({"data": []})");
  game().files.usePatches(dir.path() / "patches");
  win("a", "extra");
  closeFanfare();
  wait(1s);
  screenshot("club_arrival");
  EXPECT_TRUE(sees(text("』『ネムリ』がやってきました！")));
  EXPECT_FALSE(sees(text("アカリ")));
  tap(text("OK"));
  waitFor(text("starts b"));

  // On the second win of "a" nobody is new, so the road leads to "b" with no popup to close.
  win("a", "extra");
  closeFanfare();
  waitFor(text("starts b"));
  tap(text("win"));
  waitFor(text("starts c"));
  // Without a next day there is neither that scene nor its event between "b" and "c".
  EXPECT_THAT(events, testing::Not(Contains("clear_chapter_1")));

  tap(text("win"));
  // After the last chapter there is nowhere to go on to. The warning is expected, so it is taken
  // out of the log here.
  EXPECT_TRUE(logged.takeWarning("次のチャプターがありません。"));
  EXPECT_FALSE(player().gameProgress("extra").isClearedChapter("two"));
}

TEST_F(BetweenPartsPlay, TheNextDayCountsDownAndPaysForTheFirstShareOnly) {
  start();
  int thuds = 0;
  // The comparison yields 0 or 1, so only the plays of this one sound are counted.
  ui().se.played.connect(game().scope,
                         [&](const std::string& path) { thuds += path == "audio/se/don.mp3"; });
  win("part_0_story_2");
  waitForScene("scene.next_date");
  EXPECT_TRUE(progress().isClearedChapter("chapter_0"));
  EXPECT_THAT(events, Contains("clear_chapter_1"));
  EXPECT_FALSE(sees(text("13")));
  wait(3s);
  screenshot("next_date");
  EXPECT_TRUE(sees(text("13")));
  EXPECT_EQ(thuds, 1);
  // A tap during the countdown is ignored: half a second later the share prompt has still not
  // opened.
  tap(frame("next_day_ja"));
  wait(500ms);
  EXPECT_FALSE(sees(text("次に進む前に……")));

  // Ends only once the next part has started, so the wallet is checked after the whole road has
  // been walked.
  const auto share = [&] {
    tap(text("シェアする"));
    tap(text("Twitter"));
    tap(text("コピーしてシェア"));
    waitFor(text("シェアありがとうございます"));
    tap(text("閉じる"));
    waitFor(text("starts part_1_story_1"));
    wait(3s);
  };
  tapNextDay();
  waitFor(text("チケットが1枚"));
  share();
  EXPECT_EQ(player().wallet().lifeTicket(), 1);
  EXPECT_EQ(progress().mostAdvancedPartId(), std::nullopt);
  EXPECT_FALSE(ui().ads.isBlocked());

  // The second time the prompt announces no reward, and the ticket count stays at 1 although the
  // share itself goes through.
  win("part_0_story_2");
  tapNextDay();
  waitFor(text("※シェア報酬はありません"));
  share();
  EXPECT_EQ(player().wallet().lifeTicket(), 1);
}

// Closing the confirmation must not start the next chapter's first part; its play count stays 0
// while the list offers it.
TEST_F(BetweenPartsPlay, DecliningTheEarlyClearAfterTheNextDayReturnsToThePartList) {
  start();
  clearUpTo("part_1_story_2");
  win("part_1_story_2");
  tapNextDay();
  tap(text("閉じる"));
  waitFor(text("早期クリアスタート確認"));
  tap(frame("btn_close"));
  waitForScene(CHAPTER_SELECT_SCENE.name);
  EXPECT_TRUE(canTap(text("終わらない合宿")));
  EXPECT_EQ(progress().getPartData("part_2_story_1").playCount, 0);
}

TEST_F(BetweenPartsPlay, TheTrueEndRollsItsCreditsClearsItsChapterAndReturnsHome) {
  // Settings are given as JSON, so a string brings its own quotes; dump() adds them to the address
  // below. The copied text further down comes without them.
  configure("__endCardShareText", R"("『ザルメノア』をクリア！ #ザルメノア")");
  configure("__questionnaireUrl", Json(server.url() + "/pages/early_bonus").dump());
  start();
  win("part_6_story_4");
  waitForScene("scene.end_credit");
  // The chapter is already cleared when the credits begin, so leaving them early cannot lose it.
  EXPECT_TRUE(progress().isClearedChapter("chapter_6"));
  EXPECT_THAT(player().gameManager().getUnlockCharas(), Contains("ノア"));
  EXPECT_THAT(events, Contains("clear_true_end"));
  wait(2s);
  screenshot("end_title");
  EXPECT_TRUE(sees(frame("text_true")) && ui().ads.isBlocked());
  wait(8s);
  screenshot("end_credits");
  wait(16s);
  screenshot("end_maker");
  waitFor(text("クリアおめでとうございます！"));
  wait(2s);
  screenshot("end_card");
  tap(text("Twitter"));
  tap(text("コピーしてシェア"));
  waitUntil([this] { return contains(events, "share"); }, "the share");
  EXPECT_EQ(device().system.copiedText, "『ザルメノア』をクリア！ #ザルメノア");
  tap(frame("btn_close"));
  waitFor(text("早期クリアボーナス"));
  wait(500ms);
  screenshot("end_questionnaire");
  tap(frame("btn_close"));
  waitForScene("scene.home");
}

TEST_F(BetweenPartsPlay, TheCreditsCanBeSkipped) {
  start();
  win("part_6_story_3");
  waitFor(frame("text_normal"));
  EXPECT_FALSE(progress().isClearedChapter("chapter_6"));
  // The first skip ends the rolling, which the unchanged y of a line shows; the second leaves the
  // credits for the closing words.
  tap(frame("btn_skip"));
  const DisplayObject& line = waitFor(text("灯野アカリ"));
  const double y = line.y;
  wait(500ms);
  EXPECT_EQ(line.y, y);
  tap(frame("btn_skip"));
  for (const char* words :
       {"クリアおめでとうございます！", "今の気持ちを誰かとシェアしませんか？"}) {
    const Box box = waitFor(text(words), 700ms).contentBounds();
    wait(1s);
    // The confetti goes on behind the words, whose every pixel stays as it was.
    Bitmap first = capture();
    // Turns layout units into captured pixels. Height gives the scale, and x is measured from the
    // middle because the content is centred: at scale 1.5 in a capture 1920 wide, a box starting
    // 100 units left of centre begins at 960 - 150 = 810.
    const double scale = first.height / CONTENT_HEIGHT;
    const double left = first.width / 2.0 + (box.x - CONTENT_WIDTH / 2) * scale;
    int changed = 0;
    for (int frame = 0; frame < 12; ++frame) {
      wait(250ms);
      Bitmap later = capture();
      for (int y = int(box.y * scale); y < int((box.y + box.height) * scale); ++y) {
        for (int x = int(left); x < int(left + box.width * scale); ++x) {
          const Pixel a = first.at(x, y);
          const Pixel b = later.at(x, y);
          // A pixel counts as changed when its most different channel is off by more than 64:
          // differences of (10, 70, 0) count, (64, 64, 64) do not. Twelve captures, 250 ms apart,
          // cover three seconds.
          changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 64;
        }
      }
    }
    EXPECT_EQ(changed, 0) << words;
  }
}

// The order matters: first the questionnaire, then the new member, and home only after both are
// closed.
TEST_F(BetweenPartsPlay, AnEpisodesEndAsksAboutItsChapterThenAnnouncesWhoJoined) {
  start();
  win("after_judge_1", "after_normal_end");
  waitFor(text("番外編「灯台もと暗し」 アンケート"));
  tap(frame("btn_close"));
  waitFor(text("部室に『ネムリ』がやってきました！"));
  tap(text("OK"));
  waitForScene("scene.home");
}

TEST_F(BetweenPartsPlay, TheBadEndTakesOneTapAndOnlyOnceItsWordsHaveAppeared) {
  BadEndView& card = startBlank().add<BadEndView>();
  std::string heard;
  // Showing the same card twice proves that it starts afresh: the early tap must be ignored again,
  // and a double tap must again give one "start".
  for (int showing = 0; showing < 2; ++showing) {
    heard.clear();
    card.show([&] { heard += "start "; }, [&] { heard += "complete"; });
    wait(1900ms);
    tapAt(0, 0);
    EXPECT_EQ(heard, "");
    wait(200ms);
    screenshot("bad_end");
    tapAt(0, 0);
    tapAt(0, 0);
    EXPECT_EQ(heard, "start ");
    wait(600ms);
    EXPECT_EQ(heard, "start complete");
  }
}

TEST_F(BetweenPartsPlay, TheSmallOverlaysTakeThemselvesDown) {
  start();
  game().showOverlay(PART_START_ANIMATION_SCENE);
  wait(900ms);
  screenshot("part_start");
  wait(1200ms);
  EXPECT_EQ(game().scenes.overlayId(), "");

  int completions = 0;
  // The unknown id is passed over without a popup of its own, so a single OK finishes the list and
  // onComplete runs once.
  game().showOverlay(UNLOCK_CHARA_SCENE,
                     {.charaIds = {"nobody", "ネムリ"}, .onComplete = [&] { ++completions; }});
  tap(text("OK"));
  wait(500ms);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(game().scenes.overlayId(), "");
}

}  // namespace
}  // namespace zq
