// The club room's hub: the pair on stage, presents, confetti, the bond screen and jobs.
#include "scene/club_room/club_room.hpp"

#include "model/character_log.hpp"
#include "model/club_room/birthday.hpp"
#include "model/club_room/club_room_actor.hpp"
#include "model/club_room/conversation.hpp"
#include "model/game_progress.hpp"
#include "model/item_bag.hpp"
#include "model/line.hpp"
#include "model/part_time_job.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "model/vip.hpp"
#include "scene/chapter_select.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/club_room/mall.hpp"
#include "scene/empty.hpp"
#include "scene/part_time_job.hpp"
#include "support/club_play.hpp"
#include "util/spine_helper.hpp"
#include "view/club_room/club_room_line.hpp"

namespace zq {
namespace {

// enterHub goes to the hub within the running game, while restart starts the game again on it, so
// what a restart shows has to come from saved data.
class Hub : public ClubPlay {
protected:
  void enterHub() { enter(CLUB_ROOM_SCENE); }
  void restart() { startAt(CLUB_ROOM_SCENE.name); }
};

TEST_F(Hub, TheStoryIsReachableWhileTheServerIsAway) {
  server.drop();
  startAt(CLUB_ROOM_SCENE.name);
  // The object returned holds the arguments with which chapter select is entered, so they can be
  // checked after the tap.
  const auto arrived = standIn(CHAPTER_SELECT_SCENE);
  screenshot("hub_help");
  // The hub's help covers the button on a first visit. Each enter moves it on, and the loop ends
  // when the button can be reached.
  while (!canTap(frame("btn_main_story_icon"))) {
    pressKey("enter");
    wait(300ms);
  }
  tap(frame("btn_main_story_icon"));
  waitForScene(CHAPTER_SELECT_SCENE.name);
  EXPECT_TRUE(arrived->showLastPlayedPart);

  // The second start needs no key presses: the help has been seen, and the server is still away.
  restart();
  wait(500ms);
  EXPECT_TRUE(canTap(frame("btn_main_story_icon")));
}

TEST_F(Hub, AChosenPairAndBackgroundStayAndThePairTalks) {
  start();
  player().characterLogs().addClubRoomLine("レイカ", "レイカ_talk_2");
  player().itemBag().putInBg("温室", 3);
  player().gameProgress("main").setIsPartCleared("part_6_story_1");
  enterHub();
  waitFor(text("イベント中"));
  screenshot("hub");

  tap(frame("btn_change_character"));
  tap(frame("2_reika_1"));
  tap(frame("0_akari_1"));
  tap(text("これで設定する"));
  tap(text("閉じる"));
  tap(frame("2_reika_1"));
  tap(frame("1_souma_1"));
  tap(frame("0_akari_1"));
  screenshot("hub_charas");
  tap(text("これで設定する"));
  tap(frame("btn_change_bg"));
  tap(text("所持数：3"));
  wait(300ms);
  screenshot("hub_bgs");
  tap(text("これで設定する"));

  restart();
  const ClubRoomActor room(player().db);
  // The pair is compared in order, so the place of each character is saved along with the choice.
  EXPECT_EQ(room.getClubRoomCharacterIds(), (ClubRoomActor::Pair{"レイカ", "アカリ"}));
  EXPECT_EQ(room.roomBgId(), "温室");

  const auto talk = Conversations::load(game().files).findById("レイカ_talk_2")->lineId;
  tapOver(frame("reika"));  // The stage takes a tap on either character.
  // Every page takes two presses: the first completes its text, the second moves on. After the
  // last page the name plate is gone too.
  for (const Page& page : player().lines("main").findByLineId(talk)->pages) {
    pressKey("enter");
    EXPECT_TRUE(sees(text(*page.text))) << screenTexts();
    screenshot("hub_talk");
    pressKey("enter");
  }
  EXPECT_FALSE(sees(frame("name")));
}

TEST_F(Hub, EachVisitStartsFromTheSavedRoom) {
  start();
  enterHub();
  EXPECT_TRUE(sees(frame("club_room")));
  enter(EMPTY_SCENE);
  // The background is saved while the hub is not on screen, so a hub that kept its earlier state
  // would still show club_room.
  ClubRoomActor(player().db).setRoomBgId("温室");
  enterHub();
  EXPECT_TRUE(sees(frame("greenhouse")));
  EXPECT_FALSE(sees(frame("club_room")));
}

TEST_F(Hub, AConversationPageWithoutTextIsCompleteAtOnce) {
  start();
  auto& talk = startBlank().add<ClubRoomLine>();
  int asked = 0;
  talk.set([&] { ++asked; });
  // The first page has a name but no text, so there is nothing to type out and the next mark must
  // be there without a key press.
  const Line line{.pages = {Page{.name = "アカリ"}, Page{.name = "アカリ", .text = "つぎ"}}};
  talk.setLine(line);
  wait(100ms);
  EXPECT_TRUE(sees(frame("next"))) << screenTexts();
  pressKey("enter");
  EXPECT_TRUE(sees(text("つぎ")));
  EXPECT_FALSE(sees(frame("next")));
  EXPECT_EQ(asked, 0);
}

TEST_F(Hub, BirthdayPresentsPileUpOnTheFloor) {
  // The date is set before the start, so the game opens on that day.
  clock.set(clock.fromLocal({2025, 4, 12}));
  start();
  enterHub();
  player().birthdays().gift("ケーキ", "アカリ", 200);
  restart();
  wait(10s);
  screenshot("hub_birthday");
  const auto cakes = findAll(frame("cake"));
  // Of the 200 cakes given, 130 are put on the floor. The ten seconds before this let them drop
  // and come to rest.
  EXPECT_EQ(cakes.size(), 130u);
  for (const DisplayObject* cake : cakes) {
    EXPECT_LT(cake->y, 230);
  }
}

TEST_F(Hub, ConfettiFallsOnlyWhileAVipsCharacterIsOnStage) {
  start();
  // The game has to be running first, because the player's own id goes into ownerIds. Doubled
  // braces are how fmt writes a single one.
  server.seed(
      "vips.json",
      fmt::format(
          R"({{"data": [{{"vipId": 1, "name": "VIP", "eventId": 1, "charaId": "アカリ", "ownerIds": [{}], "candidateIds": []}}]}})",
          player().user().id()));
  // An effect that is loaded but not playing doesn't count, so both the skeleton's name and its
  // running animation are checked.
  const Finder confetti{"confetti", [](const DisplayObject& object) {
                          const auto* effect = dynamic_cast<const SpineHelper*>(&object);
                          return effect && effect->skeletonName == "effect_confetti" &&
                                 effect->isAnimationStarted();
                        }};
  enter(CLUB_ROOM_SCENE, {.settingBg = "温室"});
  waitFor(confetti);
  // A background passed as settingBg is saved as well, not just shown for this visit.
  EXPECT_EQ(ClubRoomActor(player().db).roomBgId(), "温室");

  tap(frame("btn_change_character"));
  tap(frame("0_akari_1"));
  tap(frame("3_gou_1"));
  tap(text("これで設定する"));
  EXPECT_FALSE(sees(confetti));
}

TEST_F(Hub, TheVipsAreAskedForUntilTheyComeEvenAfterTheHubHasGone) {
  start();
  server.drop("/vips");
  enterHub();
  wait(1s);
  // The scene is left while the requests are still failing. The load belongs to the player and
  // goes on without the hub.
  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  server.heal();
  wait(500ms);
  EXPECT_TRUE(player().vips().isLoaded());
}

TEST_F(Hub, VisitsWhileTheVipsFailShareOneLoad) {
  start();
  server.drop("/vips");
  for (int visit = 0; visit < 5; ++visit) {
    enterHub();
    game().gotoScene2(EMPTY_SCENE);
    waitForScene(EMPTY_SCENE.name);
  }
  const int before = server.count("/vips");
  wait(3s);
  // One load asking every 500 ms makes 3000 / 500 = 6 requests. Had each of the five visits kept
  // its own, there would be 30.
  EXPECT_EQ(server.count("/vips") - before, 6) << "one load, twice a second";
  server.heal();
  wait(500ms);
  EXPECT_TRUE(player().vips().isLoaded());
}

TEST_F(Hub, TheBondScreenWaitsForTheEvents) {
  start();
  const auto arrived = standIn(CHARA_LEVEL_DETAIL_SCENE);
  enterHub();
  server.drop("/kizunaEventRecords");
  tap(frame("btn_present_icon"));
  wait(500ms);
  screenshot("hub_bonds");
  tap(frame("0_akari_1"));
  // The wait for the first character is cancelled before the second is chosen, so when the events
  // come the screen must open for ゴウ and not for アカリ.
  tap(text("キャンセル"));
  tap(frame("3_gou_1"));
  server.heal();
  waitForScene(CHARA_LEVEL_DETAIL_SCENE.name);
  EXPECT_EQ(arrived->eventId, "bond/ゴウ");
}

TEST_F(Hub, TheHeadersHelpIconAndTheFooterBannerTouchNoButtonAtEitherShape) {
  for (const Size window : {Size{1280, 720}, Size{960, 720}}) {
    // The size has to be set before start. The two shapes are 16:9 and 4:3.
    windowSize = window;
    start();
    for (const char* scene : {MALL_SCENE.name, PART_TIME_JOB_SCENE.name}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", scene, window.width, window.height));
      game().scenes.gotoScene(scene);
      waitForScene(scene);
      // A little air, in the scene's own units, between the icon and its neighbours.
      const double air = 4 * ui().containerScale();
      // Bounds are in screen units, so the air is scaled first; growing the icon's box by it turns
      // a near miss into an overlap.
      const Box help = waitFor(frame("btn_help")).contentBounds().grown(air);
      for (const char* part : {"btn_plus", "icon_life", "btn_menu"}) {
        for (const DisplayObject* object : findAll(frame(part))) {
          EXPECT_TRUE(help.intersected(object->contentBounds()).isEmpty()) << part;
        }
      }
      wait(1s);
      EXPECT_THAT(coveredButtons(), testing::ElementsAre()) << "nor does the footer banner";
      screenshot(fmt::format("header_{}_{}x{}", scene, window.width, window.height));
    }
  }
}

TEST_F(Hub, AJobIsRunShortenedCollectedAndDoubled) {
  start();
  enterHub();
  tap(frame("btn_job_icon"));
  wait(600ms);
  screenshot("job");
  tap(frame("btn_job_4h"));
  wait(300ms);
  screenshot("job_confirm");
  tap(text("調達を開始する!"));
  waitFor(text("240:00"));
  // The four-hour job costs three lives, which leaves seven.
  EXPECT_EQ(player().user().getTotalLife(), 7);

  tap(frame("btn_job_skip"));
  tap(text("動画を見る"));
  tap(text("閉じる"));
  // The video takes a quarter of an hour off: 240 minutes become 225, and with the seconds already
  // gone the clock reads 224 and something.
  waitFor(text("224:"));
  wait(400ms);
  screenshot("job_running");

  quit();
  // The clock moves on while the game is closed, so the job has to be found finished at the next
  // start.
  clock.advance(4h);
  startAt(EMPTY_SCENE.name);
  tap(text("部室へ"));
  waitForScene(CLUB_ROOM_SCENE.name);
  screenshot("job_finished");
  const int money = player().wallet().money();
  // Forcing the draw makes the pay include a ticket. The video then leaves the ticket count at 1,
  // so the doubling is for the money.
  ui().random.force({12});
  tap(frame("btn_job_icon3"));
  wait(800ms);
  screenshot("job_pay_animation");
  waitFor(text("福引券 1枚"));
  wait(500ms);
  screenshot("job_pay");
  tap(text("動画を見る"));
  tap(text("閉じる"));
  EXPECT_EQ(player().wallet().money(), money + 500);
  EXPECT_EQ(player().wallet().fukubikiken(), 1);
  waitFor(frame("btn_job_icon"));
}

TEST_F(Hub, AFirstPayWithATicketDecidesBothHelpsAtOnceAndShowsThemInTurn) {
  start();
  Tutorial& tutorial = player().tutorial();
  tutorial.reset();
  // The hub's own help is marked as seen again, or it would come up first and cover the job
  // button.
  tutorial.clear("clubRoom");
  enterHub();
  JobTimer& timer = player().jobTimer();
  ASSERT_TRUE(timer.startJob("long"));
  // Starting a job asks the server for the time, so the timer has to be running before it can be
  // shortened.
  waitUntil([&] { return timer.getSecondsLeft() > 0s; }, "the job");
  timer.shorten(4h);
  waitFor(frame("btn_job_icon3"));
  ui().random.force({12});
  tap(frame("btn_job_icon3"));
  waitFor(text("福引券 1枚"));
  waitFor(text("マネーについて"));
  EXPECT_TRUE(tutorial.isClear("money"));
  // Both helps are marked as decided while the first is still on screen; the ticket's appears once
  // the money's is dismissed.
  EXPECT_TRUE(tutorial.isClear("fukubiki"));
  EXPECT_FALSE(sees(text("福引券について")));
  wait(500ms);
  screenshot("job_pay_money_help");
  pressKey("enter");
  waitFor(text("福引券について"));
  wait(500ms);
  screenshot("job_pay_ticket_help");
  EXPECT_FALSE(tutorial.isClear("fukubikiken"));
}

TEST_F(Hub, AJobThatFailsToStartGivesItsLivesBack) {
  start();
  enterHub();
  User& user = player().user();
  // One free and one paid life make two, short of the three for four hours but enough for the
  // two-hour job tried later.
  user.setLife(1, 1);
  tap(frame("btn_job_icon"));
  tap(frame("btn_job_4h"));
  waitFor(text("必要なライフ：3　いまのライフ：2"));
  tap(text("回復する"));
  // The recovery comes in from the left.
  const auto titleX = [this] { return waitFor(text("ライフ回復")).contentBounds().center().x; };
  wait(100ms);
  // The position is read in mid-slide and compared with the one 400 ms later: the title must start
  // more than 300 to the left.
  const double coming = titleX();
  wait(400ms);
  EXPECT_LT(coming, titleX() - 300);
  screenshot("job_life_recovery");
  tap(frame("btn_close"));
  tap(frame("btn_job_4h"));
  waitFor(text("必要なライフ：3　いまのライフ：2"));
  tap(text("キャンセル"));

  server.drop("/timestamp");
  tap(frame("btn_job_2h"));
  tap(text("調達を開始する!"));
  waitFor(text("バイトの開始に失敗しました。"));
  // The lives return to the kinds they came from: one free and one paid, not two of either.
  EXPECT_EQ(user.freeLife(), 1);
  EXPECT_EQ(user.paidLife(), 1);
  EXPECT_FALSE(player().jobTimer().action());
}

TEST_F(Hub, LivesGivenBackAfterAFailedStartStopAtTheMaximum) {
  start();
  enterHub();
  User& user = player().user();
  user.setLife(User::FREE_LIFE_MAX, 0);
  server.stall("/timestamp");
  tap(frame("btn_job_icon"));
  tap(frame("btn_job_2h"));
  tap(text("調達を開始する!"));
  wait(1s);
  EXPECT_LT(user.freeLife(), User::FREE_LIFE_MAX);
  // The daily refill lands while the start is still asked for, and the request then times out.
  user.setLife(User::FREE_LIFE_MAX, 0);
  waitFor(text("バイトの開始に失敗しました。"), 60s);
  EXPECT_EQ(user.freeLife(), User::FREE_LIFE_MAX);
  EXPECT_EQ(user.paidLife(), 0);
}

}  // namespace
}  // namespace zq
