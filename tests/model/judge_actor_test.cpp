// The trial's actor: mistakes, grades and what a replay pays.
#include "model/judge/judge_actor.hpp"

#include "model/wallet.hpp"
#include "support/episode_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Plays a three-section trial from a script of moves and compares the events that the actor
// signals, in order. The constructor defines the data, and play() opens an actor for the same
// player and part, answers its signals from the script and returns what was recorded. Clears,
// attempts and money therefore carry over from one play to the next within a test.
class JudgeActorTest : public EpisodeFixture {
protected:
  JudgeActorTest() {
    defineLines({"one", "two", "three", "yes", "no", "late", "doom"});
    defineItems({"key", "note"});
    // The first section names both evidence and a choice, the second both a choice and a puzzle,
    // yet one question is asked in each: evidence comes before a choice, and a choice before a
    // puzzle. Three right answers thus win the trial.
    define("judges", R"([{"partId": "part", "maxMistakeNum": 2, "badEndLineId": "doom",
      "rewards": [{"grade": "S", "limitTurns": 2, "money": 100, "money2": 10, "fukubikiken2": 1},
                  {"grade": "A", "limitTurns": 1, "money": 50}],
      "sections": [{"lineId": "one", "evidenceChoiceId": "e", "choicesId": "q"},
                   {"lineId": "two", "choicesId": "q", "puzzleId": "p"},
                   {"lineId": "three", "puzzleId": "p"}]}])");
    define("evidence_choices", R"([{"evidenceChoiceId": "e", "itemId": "key",
      "correctReactionLineId": "yes", "incorrectReactionLineId": "no"}])");
    define("choices", R"([{"choiceId": "q", "timeOverReactionLineId": "late",
      "choices": [{"reactionLineId": "yes", "isCorrect": true}]}])");
    define("puzzles", R"([{"puzzleId": "p", "limitSeconds": 5,
      "correctReactionLineId": "yes", "incorrectReactionLineId": "no"}])");
  }

  /// Plays an attempt by a script: 'o' is a right answer, 'x' a wrong or late one, and after that
  /// 'r' retries and '-' takes the mistake.
  std::vector<std::string> play(std::string_view script) {
    const auto actor = JudgeActor::open(player(), part);
    // Each call uses up one move, whichever way the comparison goes. The handlers hold this lambda
    // by reference and so share its position; a script that is too short makes at() throw.
    auto is = [&, at = size_t{0}](char move) mutable { return script.at(at++) == move; };
    actor->lineStarted.connect(scope, [&](const Line& line, auto goOn) {
      events.push_back(line.lineId);
      goOn();
    });
    actor->evidenceAsked.connect(
        scope, [&](const auto&, auto present) { present(is('o') ? "key" : "note"); });
    actor->choiceAsked.connect(scope, [&](const JudgeActor::TimedQuestion& question) {
      if (is('o')) {
        question.onSelectChoice(question.choiceSet.choices[0]);
      }
      question.onTimeOver();  // Too late to count after an answer.
    });
    actor->puzzleAsked.connect(scope, [&](const auto&, auto answer) { answer(is('o')); });
    actor->answerJudged.connect(scope, [](const auto&, auto goOn) { goOn(); });
    actor->timeRanOut.connect(scope, [&](auto goOn) {
      events.push_back("time over");
      goOn();
    });
    actor->mistakeNumChanged.connect(scope,
                                     [&](int count) { events.push_back(std::to_string(count)); });
    actor->mistakeMade.connect(scope, [&](const JudgeActor::Mistake& mistake) {
      is('r') ? mistake.onRetry() : mistake.onNotRetry();
    });
    actor->badEndReached.connect(scope, [&] { events.push_back("bad end"); });
    actor->rewardsReceived.connect(
        scope, [&](const GradeReward& reward, auto) { events.push_back(reward.grade); });
    actor->start();
    return takeEvents();
  }
};

TEST_F(JudgeActorTest, RetriedMistakesKeepTheGradeAndAReplayPaysLess) {
  // The wrong item raises the count to 1 and the retry takes it back to 0, so the grade is still
  // S. The line "one" is not said again before the second try.
  EXPECT_THAT(play("xrooo"),
              ElementsAre("one", "no", "1", "0", "yes", "two", "yes", "three", "yes", "S"));
  restart();
  EXPECT_TRUE(record().isCleared);
  EXPECT_EQ(player().wallet().money(), 100);
  play("ooo");
  // The replay adds the 10 of money2 instead of the 100 of money.
  EXPECT_EQ(player().wallet().money(), 110);
  EXPECT_EQ(player().wallet().fukubikiken(), 1);
}

TEST_F(JudgeActorTest, CountedMistakesLowerTheGradeAndThenEndTheTrial) {
  // A mistake that is taken keeps its count, and the section still needs a right answer: after "1"
  // the next 'o' brings "yes" before "three" begins. The second one reaches maxMistakeNum, 2, and
  // leads to the bad end.
  EXPECT_THAT(play("ox-ox-"), ElementsAre("one", "yes", "two", "time over", "late", "1", "yes",
                                          "three", "no", "2", "doom", "bad end"));
  EXPECT_FALSE(record().isCleared);
  EXPECT_EQ(play("x-ooo").back(), "A");
  // Grade A would pay 50 on a first attempt, but it has no money2 for later ones.
  EXPECT_EQ(player().wallet().money(), 0) << "the lost attempt was the first";
}

TEST_F(JudgeActorTest, WhatTheDataLacksNeverCostsAWonTrial) {
  define(
      "judges",
      R"([{"partId": "part", "maxMistakeNum": 1, "sections": [{"lineId": "gone", "puzzleId": "gone"}]}])");
  // With an empty script a single question would throw, so this also shows that the undefined
  // puzzle is passed over without being asked.
  play("");
  EXPECT_TRUE(record().isCleared);
  EXPECT_THAT(logged.takeWarnings({"lineが存在しません", "ギミックが存在しません", "該当する成績"}),
              testing::IsEmpty());
}

}  // namespace
}  // namespace zq
