// Chapter select: what is open, continuing a game and backing out of a part.
#include "config/settings.hpp"
#include "model/early_clear_bonus.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "support/flow_play.hpp"

namespace zq {
namespace {

using ChapterSelectPlay = FlowPlay;

TEST_F(ChapterSelectPlay, ANewPlayerFindsOnlyTheFirstPartOpenAndEntersItPastTheChapterCard) {
  // With several episodes switched off, neither the true end's conditions nor the after story's
  // tab may appear, which is checked below.
  configure("__canPlayMultiEpisode", "false");
  start();
  openChapterSelect();
  screenshot("chapter_select_new");
  EXPECT_TRUE(sees(text("序章\n彗星の来る館")));
  EXPECT_TRUE(sees(text("第1章\n？？？")));
  EXPECT_EQ(findAll(frame("icon_new")).size(), 1);
  EXPECT_FALSE(sees(text("TRUE END 解放条件")) || sees(text("後日譚")));

  // Thumbnails are numbered one ahead of the chapter ids: thumbnail_chapter1 opens chapter_0, and
  // thumbnail_chapter3 opens chapter_2.
  tap(frame("thumbnail_chapter1"));
  wait(200ms);
  tap(text("？？？"));
  waitFor(text("未開放のため、まだ遊べません"));
  tap(text("閉じる"));

  // A chapter not yet reached lists its first part, and names the chapter to clear before it.
  tap(frame("btn_back"));
  wait(300ms);
  tap(frame("thumbnail_chapter2"));
  wait(200ms);
  EXPECT_FALSE(sees(text("起きない朝")));
  tap(text("？？？").nth(0));
  waitFor(text("未開放のため、まだ遊べません\n\n本編の序章\nのクリアが必須です。"));
  wait(200ms);
  screenshot("chapter_locked");
  tap(text("閉じる"));
  wait(200ms);
  // Closing the notice must not let the tap through and start the locked part.
  EXPECT_FALSE(sees(text("starts part_1_story_1")));
  tap(frame("btn_back"));
  wait(300ms);
  tap(frame("thumbnail_chapter1"));
  wait(200ms);
  tap(text("七十七年ぶりの夜"));
  wait(1600ms);
  screenshot("chapter_title");
  EXPECT_FALSE(canTap(text("win")));
  waitFor(text("starts part_0_story_1"));
  EXPECT_THAT(events, testing::Contains("play_part"));

  tap(text("leave"));
  tap(text("戻る"));
  waitForScene(CHAPTER_SELECT_SCENE.name);
  EXPECT_TRUE(sees(text("最後に遊んだパート")));
  EXPECT_FALSE(sees(frame("icon_new")));
  tap(frame("btn_back"));
  // The first press of back closes the part list and stays in the scene.
  waitUntilGone(text("最後に遊んだパート"));
  EXPECT_EQ(game().scenes.currentId(), CHAPTER_SELECT_SCENE.name);
}

TEST_F(ChapterSelectPlay, AGameInProgressIsContinuedOrStartedOverAfterARestart) {
  start();
  clearUpTo("part_0_survey_1");
  progress().setProgressId("part_0_survey_1", 2);
  progress().setOwnItemIds("key", "part_0_survey_1");
  // The second start stands for a restart of the game, so the progress and the key have to come
  // back from what was saved.
  start();
  openChapterSelect({.partIdToScroll = "part_0_survey_1"});
  pressKey("enter");
  waitFor(text("続きから"));
  wait(200ms);
  screenshot("continue_prompt");
  tap(text("キャンセル"));
  tap(text("フクロウの鍵"));
  tap(text("続きから"));
  waitFor(text("continues part_0_survey_1"));
  // The key tells the two answers apart: continuing keeps what was picked up in the part, starting
  // over takes it away.
  EXPECT_TRUE(progress().isOwnItem("key", "part_0_survey_1"));

  openChapterSelect({.showLastPlayedPart = true});
  tap(text("フクロウの鍵"));
  waitFor(text("最初から"));
  wait(200ms);
  pressKey("enter");
  waitFor(text("starts part_0_survey_1"));
  EXPECT_FALSE(progress().isOwnItem("key", "part_0_survey_1"));
  // play_part is logged when a new part is entered, as for the new player above, but not when one
  // already begun is continued or started over.
  EXPECT_THAT(events, testing::Not(testing::Contains("play_part")));
}

TEST_F(ChapterSelectPlay, BackingOutOfAChaptersLastPartCostsNothingAndClearsNothing) {
  configure("__forcePartSelect", "true");
  start();
  player().tutorial().clear("lifeTicket");
  player().user().setEpisodeId("after_normal_end");
  openChapterSelect({.partIdToScroll = "after_judge_1"});
  const int before = lives();
  tap(text("帰る場所"));
  tap(text("パート一覧に戻る"));
  wait(300ms);
  EXPECT_EQ(lives(), before);
  // after_judge_1 is the last part of after_1, so a departure wrongly recorded as a clear would
  // show up as a cleared chapter.
  EXPECT_FALSE(player().gameProgress("after_normal_end").isClearedChapter("after_1"));

  EXPECT_TRUE(canTap(text("帰る場所")));
  // The setting acts on the open list: the part goes away without the scene being entered again.
  game().settings.set(&Settings::forcePartSelect, false);
  EXPECT_FALSE(sees(text("帰る場所")));
}

TEST_F(ChapterSelectPlay, ConditionsHideThenLockThenOpenTheTrueEnd) {
  start();
  clearUpTo("part_6_story_3");
  openChapterSelect({.selectedChapterId = "chapter_6"});
  EXPECT_FALSE(sees(text("TRUE END")));

  // The true end has three states. Before part_6_story_3 is cleared it isn't listed; after that it
  // is listed as ？？？ and names what is still required; once after_judge_1 is cleared in the other
  // episode it can be played.
  progress().setIsPartCleared("part_6_story_3");
  progress().setLastPlayedPartId("part_6_story_3");
  openChapterSelect({.partIdToScroll = "part_6_story_4"});
  screenshot("part_list");
  tap(text("？？？"));
  waitFor(text("本編の第6章\n後日譚の番外編\nのクリアが必須です。"));
  wait(200ms);
  screenshot("part_locked");
  tap(text("閉じる"));
  wait(200ms);
  tap(frame("btn_back"));
  wait(200ms);
  screenshot("chapter_select_tabs");
  tap(text("後日譚"));
  waitFor(text("灯台もと暗し"));
  // Choosing a tab also saves its episode as the last played, and the hint's button to chapter 6
  // switches it back to main.
  EXPECT_EQ(player().user().lastPlayedEpisodeId(), "after_normal_end");

  player().gameProgress("after_normal_end").setIsPartCleared("after_judge_1");
  tap(text("TRUE END 解放条件"));
  tap(text("次へ"));
  screenshot("true_end_hint");
  tap(text("第6章へ"));
  tap(text("あした、また"));
  waitFor(text("starts part_6_story_4"));
  EXPECT_EQ(player().user().lastPlayedEpisodeId(), "main");
}

TEST_F(ChapterSelectPlay, TheEpisodeTabsStayHiddenUnderAPartListThatOpensWithTheScreen) {
  start();
  clearUpTo("part_0_survey_1");
  game().gotoScene2(CHAPTER_SELECT_SCENE, {.partIdToScroll = "part_0_survey_1"});
  // Twelve looks 33 ms apart cover about 400 ms of the opening, so tabs that flash up for a few
  // frames are caught, not just tabs that stay.
  for (int frame = 0; frame < 12; ++frame) {
    wait(33ms);
    EXPECT_FALSE(sees(text("後日譚"))) << frame;
  }
  tap(frame("btn_back"));
  EXPECT_TRUE(sees(text("後日譚")));
}

TEST_F(ChapterSelectPlay, AnotherEpisodeTakesAwayTheListOfTheOld) {
  start();
  openChapterSelect({.selectedChapterId = "chapter_0"});
  waitFor(text("七十七年ぶりの夜"));
  player().user().setEpisodeId("after_normal_end");
  wait(500ms);
  // If the old episode's list were still there, enter could start one of its parts. The two
  // seconds give such a start time to change the scene.
  pressKey("enter");
  wait(2s);
  EXPECT_FALSE(sees(text("七十七年ぶりの夜")));
  EXPECT_EQ(game().scenes.currentId(), CHAPTER_SELECT_SCENE.name);
}

TEST_F(ChapterSelectPlay, TheEarlyClearMustStartBeforeItsPartAndItsBadgeGoesWhenTimeRunsOut) {
  start();
  clearUpTo("part_2_story_1");
  openChapterSelect({.selectedChapterId = "chapter_2"});
  tap(text("月下美人"));
  wait(200ms);
  screenshot("early_clear_start");
  // A dropped request fails, and the part must then stay unplayed: its play count is still 0 and
  // it can be tapped again once the server is back.
  server.drop("/timestamp");
  tap(text("OK!"));
  tap(text("閉じる"));
  EXPECT_TRUE(logged.takeWarning("現在時刻の取得に失敗しました。"));
  EXPECT_EQ(progress().getPartData("part_2_story_1").playCount, 0);

  server.heal();
  wait(300ms);
  tap(text("月下美人"));
  // A stalled request neither answers nor fails. While it is pending the part can't be tapped a
  // second time, and it starts as soon as the answer comes.
  server.stall("/timestamp");
  tap(text("OK!"));
  wait(500ms);
  EXPECT_FALSE(canTap(text("月下美人")));
  server.heal();
  waitFor(text("starts part_2_story_1"));
  wait(3s);
  openChapterSelect({.showLastPlayedPart = true});
  screenshot("early_clear_badge");
  EXPECT_EQ(findAll(text("06/12 12:00 まで")).size(), 2);

  // 49 hours take the clock past the deadline on the badge, so the next visit no longer shows the
  // challenge.
  clock.advance(49h);
  openChapterSelect({.showLastPlayedPart = true});
  EXPECT_FALSE(sees(text("早期クリア挑戦中！")));
}

TEST_F(ChapterSelectPlay, ItsPopupsAnswerWhileAPartIsBeingEntered) {
  start();
  clearUpTo("part_2_story_1");
  openChapterSelect({.selectedChapterId = "chapter_2"});
  tap(text("月下美人"));
  // The stall holds the game between the tap and the start of the part, which leaves time to open
  // the life popup and close it again.
  server.stall("/timestamp");
  tap(text("OK!"));
  wait(500ms);
  screenshot("chapter_select_entering");
  tap(frame("icon_life_area"));
  waitFor(text("チケットで回復"));
  wait(300ms);
  screenshot("chapter_select_entering_popup");
  tap(frame("btn_close"));
  waitUntilGone(text("チケットで回復"));
  server.heal();
}

TEST_F(ChapterSelectPlay, TheShopLeadsBackToTheSameChapterWithTheRecoveryPopup) {
  start();
  clearUpTo("part_2_story_1");
  player().wallet().earn({.lifeTicket = 1});
  openChapterSelect();
  tap(frame("thumbnail_chapter3"));
  tap(text("月下美人"));
  tap(text("詳細を見る"));
  tap(text("次へ"));
  tap(text("ショップへ"));
  waitForScene("scene.vantor_product_shop");
  tap(frame("btn_back"));
  // The way back has to restore two things: the chapter whose part was tapped before the shop, and
  // the recovery popup on top of it.
  waitForScene(CHAPTER_SELECT_SCENE.name);
  EXPECT_TRUE(sees(text("月下美人")));
  EXPECT_FALSE(sees(text("ショップへ")) && sees(text("早期ボーナスについて")));
  EXPECT_TRUE(sees(text("SPライフ 0")));
}

}  // namespace
}  // namespace zq
