// The home screen: daily bonus, true end, review prompt, early clear and a new player's start.
#include "scene/home.hpp"

#include "model/early_clear_bonus.hpp"
#include "model/item_bag.hpp"
#include "model/login_bonus.hpp"
#include "model/product_item_bag.hpp"
#include "model/survey/choice.hpp"
#include "model/tutorial.hpp"
#include "scene/club_room/club_room.hpp"
#include "support/flow_play.hpp"

namespace zq {
namespace {

// Brings a player to the home screen in different states and checks which popups come, in what
// order and how often. Home decides this each time it is shown, so the tests change the progress,
// the clock or the server and then show it again. Tests about other popups first take the day's
// bonus quietly, or it would come up before them. The last two follow the way on from home into
// the club room, one of them as a new player does.
class HomePlay : public FlowPlay {
protected:
  /// Logged in, with today's bonus already taken.
  void startQuietly() {
    start();
    waitUntil([this] { return player().user().isLoggedIn(); }, "the login");
    // Taken straight from the model at the test clock's time, so its popup does not cover what the
    // tests look for.
    player().loginBonuses().getTodayBonus(clock.now());
  }

  void goHome() {
    game().gotoScene2(HOME_SCENE);
    waitForScene(HOME_SCENE.name);
  }

  // One sum over three kinds of goods, so a repeated bonus shows whichever kind it pays.
  int goods() {
    return player().wallet().money() + player().wallet().fukubikiken() +
           player().wallet().lifeTicket();
  }

  const Finder bonus = text("デイリーボーナス！");
  const Finder review = text("アプリのレビュー");
};

// Home appears without the bonus while the server is away, and the bonus follows once the login
// succeeds.
TEST_F(HomePlay, TheDailyBonusWaitsForTheLoginAndComesOnceADay) {
  server.drop();
  startAt();
  screenshot("home");
  EXPECT_FALSE(sees(bonus));
  server.heal();
  waitFor(bonus);
  const int money = player().wallet().money();
  EXPECT_GT(money, 0);
  wait(4s);
  screenshot("home_bonus");
  tap(text("動画視聴で2倍"));
  tap(text("CMを見る！"));
  waitFor(text("デイリーボーナスが倍になりました！"));
  // Watching the ad pays the same amount once more: 100 becomes 200.
  EXPECT_EQ(player().wallet().money(), 2 * money);
  const int paid = goods();

  startAt();
  wait(1s);
  EXPECT_FALSE(sees(bonus));
  EXPECT_EQ(goods(), paid);
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber("アカリ_body_basic"), 1);
}

TEST_F(HomePlay, ALoginWithoutItsDateStillLeadsToTheAnnouncements) {
  // The first start registers as usual; only the next one gets a login answer without a date.
  startAt();
  configure("__isSelfAdsEnabled", "true");
  server.answer("/login", 200, R"({"user": {}})");
  startAt();
  waitFor(text(ui().tr("ごあんない")));
  EXPECT_TRUE(player().user().isLoggedIn());
  EXPECT_FALSE(player().user().loginDate());
}

TEST_F(HomePlay, TheTrueEndIsExplainedOnceAndAReviewIsAskedForAtMostEvery90Days) {
  startQuietly();
  clearUpTo("part_6_story_4");
  goHome();
  wait(1s);
  // Waiting is not enough to count as explained, so the popup must still be due.
  EXPECT_FALSE(player().tutorial().isClear("true_end"));
  waitFor(text("TRUE END解放条件"));
  tap(frame("btn_close"));
  waitFor(review);
  tap(text("しない"));
  waitUntilGone(review);

  goHome();
  wait(2s);
  EXPECT_FALSE(sees(text("TRUE END解放条件")));
  // Gives home a fresh reason to ask for a review, which the recent one has to suppress.
  progress().setIsPartCleared("part_6_story_4");
  goHome();
  EXPECT_FALSE(sees(review));
  // 91 days is one more than the limit of 90.
  clock.advance(91 * 24h);
  goHome();
  waitFor(review);
}

TEST_F(HomePlay, AnEarlyClearWonInTimeIsRewardedAtHomeOnceTheServerConfirmsIt) {
  startQuietly();
  clearUpTo("part_6_story_3");
  player().earlyClear().start(game().scope, EarlyClear::START_CONDITION_PART, {});
  wait(100ms);
  // The test's clock jumps 47 hours, which must still count as in time.
  clock.advance(47h);
  win("part_6_story_3");
  waitForScene("scene.end_credit");

  // Only the confirming request fails. The reward stays unclaimed, and the next showing of home
  // tries again.
  server.drop("/achievementHistories");
  goHome();
  waitFor(text("早期ボーナスの受け取りに失敗しました"));
  tap(text("閉じる"));
  server.heal();
  goHome();
  // Waits for the overlay's id, so that the check for a fade happens as soon as the popup is
  // there.
  waitUntil([&] { return game().scenes.overlayId() == "scene.reward_receive_popup"; },
            "the rewards");
  EXPECT_FALSE(game().scenes.isChanging()) << "the rewards come without a fade";
  EXPECT_TRUE(player().productItemBag().hasItem("early_bonus"));
  EXPECT_FALSE(player().earlyClear().canReceivedReward());
  game().hideOverlay();
  waitFor(text("TRUE END解放条件"));
}

TEST_F(HomePlay, ANewPlayerGetsFromTheTitleThroughTheFirstStoryIntoTheInvestigation) {
  startAt();
  wait(5s);
  tap(text("閉じる"));
  waitUntilGone(bonus);
  tapAt(0, 0);
  waitForScene(CLUB_ROOM_SCENE.name);
  const auto choiceSets = ChoiceSets::load(game().files, "json/main/choices.json");
  const auto answerRightly = [&] {
    for (const ChoiceSet& set : choiceSets.data) {
      const Finder answer = text(findIf(set.choices, &Choice::isCorrect)->text);
      // Only questions of the first story are answered, and only while their right answer can be
      // tapped. Each set needs a correct choice, as the search result is dereferenced.
      if (set.choiceId.starts_with("part_0_story_1") && canTap(answer)) {
        tap(answer);
      }
    }
  };
  // Stops after 600 presses of 200 ms each, about two minutes of play, and reports the texts on
  // screen. Answers come before Enter in each round, so a question does not hold the story up.
  const auto pressEnterUntil = [&](const std::function<bool()>& isDone) {
    for (int presses = 0; !isDone(); ++presses) {
      require(presses < 600, "Enter does not get there: " + screenTexts());
      answerRightly();
      pressKey("enter");
      wait(200ms);
    }
  };
  pressEnterUntil([this] { return canTap(frame("btn_main_story_icon")); });
  tap(frame("btn_main_story_icon"));
  tap(text("七十七年ぶりの夜"));
  waitForScene(STORY_SCENE.name);
  pressEnterUntil([this] { return progress().lastPlayedPartId() == "part_0_survey_1"; });
  // The investigation has been entered but not passed, so the furthest part is still the story.
  EXPECT_EQ(progress().mostAdvancedPartId(), "part_0_story_1");
}

TEST_F(HomePlay, ATapOrEnterLeadsToTheClubRoom) {
  startQuietly();
  // A bare container takes the club room's place, since only the arrival matters here.
  defineScene<ContainerScene<decltype(CLUB_ROOM_SCENE)::Params>>(game(), CLUB_ROOM_SCENE);
  goHome();
  tapAt(0, 0);
  waitForScene(CLUB_ROOM_SCENE.name);
  goHome();
  pressKey("enter");
  waitForScene(CLUB_ROOM_SCENE.name);
}

}  // namespace
}  // namespace zq
