// The race for the early-clear bonus, judged by the server's clock.
#include "model/early_clear_bonus.hpp"
#include "model/product_item_bag.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

// Starts a race, moves the clock or the server's answers, and checks whether finishing the right
// part in time leaves a reward to claim. A race has to be started before a check answers at all,
// and restarts in between show that its state is saved. Both callbacks of a check write to the
// result that the fixture shares.
class EarlyClearRace : public OnlineFixture {
protected:
  EarlyClear& race() { return player().earlyClear(); }

  void start() {
    race().start(scope, EarlyClear::START_CONDITION_PART, noted());
    ASSERT_EQ(settled(), "ok");
  }

  void finish() {
    race().finish(EarlyClear::CLEAR_CONDITION_PART);
    settle();
  }

  std::string checkExpire() {
    // Set beforehand so that a check which calls neither callback can be told from one that does.
    result = "no answer";
    race().checkExpire(
        scope, [this] { result = "over"; }, [this] { result = "running"; });
    return settled();
  }
};

TEST_F(EarlyClearRace, TheLastSecondStillWinsButOnlyWithTheRightEnding) {
  finish();
  EXPECT_EQ(checkExpire(), "no answer");
  start();
  // Exactly 48 hours is still in time; the next test adds one second and loses.
  clock.advance(48h);
  restart();
  EXPECT_FALSE(race().checkStartCondition(EarlyClear::START_CONDITION_PART));
  EXPECT_EQ(checkExpire(), "running");
  race().finish("part_6_story_4");
  settle();
  EXPECT_FALSE(race().canReceivedReward());
  finish();
  EXPECT_TRUE(race().canReceivedReward());
  EXPECT_EQ(race().getLimitDate(), std::nullopt);
}

TEST_F(EarlyClearRace, TheServersClockDecidesAndALossIsFinal) {
  start();
  server.answer("/timestamp", 200, std::to_string(toUnixTime(clock.now() + 48h + 1s)));
  EXPECT_EQ(checkExpire(), "over");
  server.heal();
  restart();
  finish();
  EXPECT_FALSE(race().canReceivedReward());
}

TEST_F(EarlyClearRace, WithoutTheServerItAsksOnceASecondAndJudgesByTheAnswerThatComes) {
  start();
  server.drop("/timestamp");
  const int before = server.count("/timestamp");
  EXPECT_EQ(checkExpire(), "no answer");
  wait(2500ms);
  // One request goes out at once and two more follow after 1 s and 2 s, within the 2.5 s waited.
  EXPECT_EQ(server.count("/timestamp") - before, 3);

  // Finishing before an answer has come does not secure the win: the answer that arrives 49 hours
  // on settles it as lost.
  finish();
  clock.advance(49h);
  server.heal();
  wait(1s);
  EXPECT_EQ(result, "over");
  EXPECT_FALSE(race().canReceivedReward());
}

TEST_F(EarlyClearRace, TheRewardStaysDueUntilTheAchievementIsConfirmed) {
  logIn();
  start();
  finish();
  server.drop("/achievementHistories");
  race().receive(scope, noted());
  EXPECT_NE(settled(), "ok");
  EXPECT_TRUE(race().canReceivedReward());

  server.heal();
  race().receive(scope, noted());
  EXPECT_EQ(settled(), "ok");
  restart();
  EXPECT_FALSE(race().canReceivedReward());
  EXPECT_THAT(player().productItemBag().data(),
              testing::ElementsAre(ItemEntry{.itemId = "early_bonus"}));
  // One event for two calls of receive, the first of which failed.
  EXPECT_EQ(sentEvents("get_early_bonus").size(), 1);
}

}  // namespace
}  // namespace zq
