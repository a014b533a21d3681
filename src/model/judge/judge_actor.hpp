// The rules of one attempt at a trial, without a screen.
#pragma once

#include "core/signal.hpp"
#include "model/continuations.hpp"
#include "model/costume.hpp"
#include "model/item.hpp"
#include "model/judge/evidence_choice.hpp"
#include "model/judge/judge.hpp"
#include "model/judge/puzzle.hpp"
#include "model/line.hpp"
#include "model/part_start.hpp"
#include "model/survey/choice.hpp"

namespace zq {

class PlayerState;

/// Walks the trial's sections, judges the answers and counts the mistakes. Every event waits for
/// one of its continuations. An attempt is not resumed: only its number and a clear are saved.
class JudgeActor {
public:
  /// An answer that has been judged, with the one thing that was presented.
  struct Proof {
    bool isSuccess = false;
    const Item* item = nullptr;
    const Choice* choice = nullptr;
    const Puzzle* puzzle = nullptr;
  };

  struct TimedQuestion {
    const ChoiceSet& choiceSet;
    Callback<const Choice&> onSelectChoice;
    Callback<> onTimeOver;
  };

  struct Mistake {
    /// Including this one.
    int mistakeNum = 0;
    /// Asks again without counting it.
    Callback<> onRetry;
    Callback<> onNotRetry;
  };

  /// Begins and counts a new attempt. Null, with a warning, when the part has no trial.
  static std::unique_ptr<JudgeActor> open(PlayerState& player, const PartStart& start);

  const Judge& judge() const { return judge_; }
  const Costumes& costumes() const { return costumes_; }
  const Judge::Section& getCurrentSection() const { return judge_.sections[sectionIndex_]; }
  bool isFirstAttempt() const { return tryCount_ == 1; }
  /// The mistakes that are still allowed.
  int remainingTurn() const { return judge_.maxMistakeNum - mistakeNumber_; }
  std::vector<Item> getItems() const;
  /// What each grade would pay for this attempt.
  std::vector<GradeReward> getRewards() const;

  /// Plays the current section. The owner connects to the events, then calls it once.
  void start();
  /// Gives the attempt up.
  void retire();

  Signal<const Line&, Callback<>> lineStarted;
  /// The answer is the id of the item that is presented.
  Signal<const EvidenceChoice&, Callback<const std::string&>> evidenceAsked;
  Signal<const TimedQuestion&> choiceAsked;
  /// The answer is whether the spot was found in time.
  Signal<const Puzzle&, Callback<bool>> puzzleAsked;
  Signal<const Proof&, Callback<>> answerJudged;
  /// A timed question's time ran out, which fails it without a proof. The continuation plays the
  /// question's time-over line.
  Signal<Callback<>> timeRanOut;
  Signal<int> mistakeNumChanged;
  Signal<const Mistake&> mistakeMade;
  /// The continuation offers to start again from the first section.
  Signal<Callback<>> badEndReached;
  /// The part is already cleared and the reward paid.
  Signal<const GradeReward&, Callback<>> rewardsReceived;
  Signal<> finished;

private:
  JudgeActor(PlayerState& player, const PartStart& start, const Judge& judge);

  void showLine(const std::string& lineId, const Callback<>& goOn);
  void showGimmick();
  void showEvidenceChoice(const EvidenceChoice& question);
  void showChoice(const ChoiceSet& choiceSet);
  void showPuzzle(const Puzzle& puzzle);
  void prove(const Proof& proof, const std::string& reactionLineId);
  void react(bool isSuccess, const std::string& lineId);
  void mistake();
  void countMistake();
  void retry();
  void nextSection();

  PlayerState& player_;
  const PartStart start_;
  Judge judge_;
  const Lines& lines_;
  const Items items_;
  const ChoiceSets choiceSets_;
  const EvidenceChoices evidenceChoices_;
  const Puzzles puzzles_;
  const Costumes costumes_;
  int tryCount_ = 0;
  int sectionIndex_ = 0;
  int mistakeNumber_ = 0;
  Continuations next_;
};

}  // namespace zq
