// The questioning's actor: draws, asks, turns and levels, and quitting in between.
#include "model/question/question_actor.hpp"

#include "model/item_bag.hpp"
#include "model/wallet.hpp"
#include "support/episode_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays a questioning through its actor with a small deck, and records every signal as a short
// text in events. The actor waits for the continuation it hands to a listener, so a test can break
// off at a chosen event, restart and open the part again to see what was saved. Draws and asks
// cost a turn, wrong answers cost five, and a right one is graded by the turns left. These options
// make a draw or an ask cost no turn.
constexpr QuestionActor::ActionOptions FREE{.noDecrementTurn = true};

class QuestionActorTest : public EpisodeFixture {
protected:
  // The deck is six cards of level 1, the first of them critical, and one critical card of level
  // 2. Of the grades, X belongs to another part and must never be picked here, S needs all 12
  // turns, and C has no limit and catches the rest.
  QuestionActorTest() {
    defineTurns(12);
    Json cards(6, {{"level", 1}});
    cards[0]["isCritical"] = true;
    cards.push_back({{"level", 2}, {"isCritical", true}});
    define("card_questions", R"([{"partId": "part", "cards": )" + cards.dump() + "}]");
    define("question_items", R"([{"partId": "part"}])");
    define("question_suspects", R"([{"partId": "part"}])");
    define("question_results", R"([{"grade": "C", "money": 1},
      {"partId": "other", "grade": "X", "limitTurns": 11},
      {"partId": "part", "grade": "S", "limitTurns": 12, "money": 100, "fukubikiken": 5,
       "money2": 20, "fukubikiken2": 9, "secretCostumeId": "テツ_body_casual"}])");
  }

  // The second blank has two marks in its text but one list of choices, so a single choice fills
  // both. Tests that need another number of turns call this again before open.
  void defineTurns(int turns) {
    define("blanked_questions",
           fmt::format(R"([{{"partId": "part", "turnNum": {}, "blankAndChoices": [
      {{"blank": "___が", "choices": [{{"text": "right"}}, {{"text": "wrong"}}]}},
      {{"blank": "___と___", "choices": [{{"text": "right"}}]}}]}}])",
                       turns));
  }

  /// Opens the part. The chain stops at the event named by `stopAt`.
  void open() {
    // Every card is swapped with itself, so the deck keeps the file's order.
    random = Random(1);
    random.force({7, 6, 5, 4, 3, 2, 1});
    actor = QuestionActor::open(player(), part);
    // The whole text is compared with stopAt, so "turn 11" halts at that one turn change and lets
    // the others pass. Without the call to goOn the actor stays where it is, as if the player had
    // quit during the animation.
    const auto note = [this](const std::string& event, const Callback<>& goOn = {}) {
      events.push_back(event);
      if (event != stopAt) {
        goOn();
      }
    };
    actor->refused.connect(scope, [=] { note("refused"); });
    actor->cardsTaken.connect(scope, [=](const auto&, auto goOn) { note("draw", goOn); });
    actor->cardUsed.connect(scope, [=](const auto&, auto goOn) { note("ask", goOn); });
    actor->turnDecremented.connect(scope, [=](auto change, auto goOn) {
      note(fmt::format("turn {}", change.turnLeft), goOn);
    });
    actor->levelIncremented.connect(scope, [=](auto, auto goOn) { note("level", goOn); });
    // A right answer continues into the reward and a wrong one into the penalty. Halting here
    // therefore leaves either of them undone.
    actor->answerChecked.connect(scope, [=](const QuestionActor::Verdict& verdict) {
      const bool isRight = verdict.result.isSucceeded;
      note(isRight ? verdict.result.grade : "wrong",
           isRight ? verdict.receiveReward : verdict.onFailure);
    });
  }

  // The right choice is first in the data and the wrong one second. The second blank has a single
  // choice, so the first alone decides the verdict.
  void answer(bool isRight) {
    const auto choices = actor->blankedQuestion().getChoices();
    actor->startAnswer();
    actor->checkAnswer({choices[0][isRight ? 0 : 1], choices[1][0]});
  }

  std::unique_ptr<QuestionActor> actor;
  std::optional<std::string> stopAt;
};

TEST_F(QuestionActorTest, ADrawShowsTheTurnBeforeTheLevelAndAnAskTheLevelBeforeTheTurn) {
  open();
  // The numbers count blanks, not marks, hence ② appears twice.
  EXPECT_EQ(actor->blankedQuestion().getBlankedText(), "①___が\n②___と②___");
  ASSERT_EQ(actor->cardsInHand().size(), 5);
  actor->takeCards(1, {});
  actor->takeCards(1, {});
  actor->takeCards(1, {});
  // Five cards are dealt and two remain, so the third draw is refused although 10 turns are left.
  EXPECT_THAT(takeEvents(), ElementsAre("draw", "turn 11", "level", "draw", "turn 10", "refused"));

  // A drawn card goes to the front of the hand, so the back still holds one of the first five.
  const Card lowerCritical = actor->cardsInHand().back();
  ASSERT_TRUE(lowerCritical.isCritical);
  actor->useCard(lowerCritical, {});
  actor->useCard(lowerCritical, {});
  actor->useCard(actor->cardsInHand().front(), {});
  // The second use of the same card passes without an event or a charge. The critical card of the
  // lower level does not raise the level; the front card does.
  EXPECT_THAT(takeEvents(), ElementsAre("ask", "turn 9", "ask", "level", "turn 8"));
}

TEST_F(QuestionActorTest, QuittingDuringTheTurnAnimationKeepsTheLevelThatTheDrawEarned) {
  open();
  actor->checkCard(actor->cardsInHand().front());
  stopAt = "turn 11";
  actor->takeCards(1, {});
  restart();
  open();
  // The level event was never reached, yet the level is there after the restart.
  EXPECT_EQ(actor->level(), 2);
  EXPECT_EQ(actor->turnLeft(), 11);
  // Coming back continues the same attempt.
  EXPECT_EQ(actor->tryCount(), 1);
  // The card checked at the front has moved to index 1 behind the drawn one.
  EXPECT_TRUE(actor->cardsInHand().at(1).isChecked);
  EXPECT_TRUE(actor->canTakeCards());
}

TEST_F(QuestionActorTest, QuittingDuringTheLevelPopupKeepsAFreeDrawAndItsLevel) {
  open();
  stopAt = "level";
  actor->takeCards(1, FREE);
  restart();
  open();
  EXPECT_EQ(actor->level(), 2);
  // The five dealt cards and the free one: the draw is neither lost nor repeated.
  EXPECT_EQ(actor->cardsInHand().size(), 6u);
  EXPECT_EQ(actor->turnLeft(), 12);
}

TEST_F(QuestionActorTest, OnlyFreeActionsWorkOnTheLastTurnAndTheFifthIsALuckyChance) {
  defineTurns(1);
  open();
  actor->takeCards(1, {});
  actor->useCard(actor->cardsInHand().front(), {});
  // One turn is left, but an action that would use it up is refused.
  EXPECT_THAT(takeEvents(), ElementsAre("refused", "refused"));
  for (int action = 1; action <= 4; ++action) {
    // Refused actions do not count. If the two above did, the chance would already come at the
    // third round of this loop.
    EXPECT_FALSE(actor->isLuckyChance());
    actor->useCard(actor->cardsInHand().front(), FREE);
  }
  EXPECT_EQ(actor->turnLeft(), 1);
  EXPECT_TRUE(actor->isCriticalChance());
  actor->openCriticalCard();
  EXPECT_FALSE(actor->isLuckyChance());
  restart();
  open();
  EXPECT_TRUE(actor->isCriticalCardOpen(1));
  // The opening is saved per level, so the card of level 2 stays closed.
  EXPECT_FALSE(actor->isCriticalCardOpen(2));
}

TEST_F(QuestionActorTest, WrongAnswersCostFiveTurnsOnceShownUntilTheAttemptIsLost) {
  open();
  stopAt = "wrong";
  answer(false);
  restart();
  open();
  takeEvents();
  actor->takeCards(1, FREE);
  // While an answer is being given, even a free draw does nothing and is not reported as refused.
  EXPECT_THAT(takeEvents(), IsEmpty()) << "the sheet is open again";

  stopAt.reset();
  answer(false);
  answer(false);
  answer(false);
  // The interrupted answer was not charged: the count goes 12, 7, 2 and then stops at 0 instead of
  // -3.
  EXPECT_THAT(takeEvents(), ElementsAre("wrong", "turn 7", "wrong", "turn 2", "wrong", "turn 0"));
  restart();
  open();
  // An attempt that ran out of turns is not resumed; the next opening starts a new one with full
  // turns.
  EXPECT_EQ(actor->tryCount(), 2);
  EXPECT_EQ(actor->turnLeft(), 12);
}

TEST_F(QuestionActorTest, TheFirstAttemptPaysInFullAndLaterOnesLess) {
  open();
  answer(true);
  open();
  answer(true);
  open();
  actor->takeCards(1, {});
  answer(true);
  // One draw leaves 11 turns, short of the 12 for S. The X row would fit 11 but is for another
  // part, so the grade is C.
  EXPECT_THAT(events, ElementsAre("S", "S", "draw", "turn 11", "level", "C"));
  restart();
  EXPECT_TRUE(record().isCleared);
  EXPECT_FALSE(record().question);
  // The first S pays 100 and the second its money2 of 20. The C row has no money2, so its 1 is not
  // paid on a later attempt.
  EXPECT_EQ(player().wallet().money(), 120);
  // The tickets stay at the 5 of the first attempt; fukubikiken2 adds nothing.
  EXPECT_EQ(player().wallet().fukubikiken(), 5);
  EXPECT_TRUE(player().itemBag().costumeBag.checkIsOwn({"テツ_body_casual"}));
}

TEST_F(QuestionActorTest, FaultyGradeRowsNeverCostThePlayerASolvedPart) {
  define("question_results",
         R"([{"grade": "S", "limitTurns": 12, "money": 7, "secretCostumeId": "gone"}])");
  open();
  answer(true);
  // The costume named in the row does not exist, but the money beside it is still paid.
  EXPECT_EQ(player().wallet().money(), 7);
  record().isCleared = false;
  open();
  answer(false);
  // The wrong answer leaves 7 turns, and no row covers fewer than 12. The part is cleared without
  // a grade.
  answer(true);
  EXPECT_TRUE(record().isCleared);
  EXPECT_FALSE(QuestionActor::open(player(), {"test", "other"}));
  EXPECT_THAT(logged.takeWarnings({"衣装が存在しません", "該当する成績", "データが見つかりません"}),
              testing::IsEmpty());
}

}  // namespace
}  // namespace zq
