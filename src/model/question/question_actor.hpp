// The rules of one attempt at a questioning part, without a screen.
#pragma once

#include "core/signal.hpp"
#include "model/continuations.hpp"
#include "model/costume.hpp"
#include "model/item.hpp"
#include "model/part_start.hpp"
#include "model/question/blanked_question.hpp"
#include "model/question/question_save.hpp"
#include "model/question/result.hpp"
#include "model/question/suspect.hpp"

namespace zq {

class PlayerState;
struct PartRecord;

/// Holds the cards, the turns and the level, and saves them after every step. A draw or an ask is
/// a chain of events, each of which waits for its continuation.
class QuestionActor {
public:
  static constexpr int DEFAULT_HAND_CARDS = 5;
  /// What a wrong answer does to the turns.
  static constexpr int PENALTY = -5;
  /// Every so many actions, one may be had for free.
  static constexpr int LUCKY_INTERVAL = 5;

  struct ActionOptions {
    bool noDecrementTurn = false;
  };
  enum class Refusal { drawOnLastTurn, noCardsLeft, askOnLastTurn };
  enum class LevelUpBy { card, deck };

  struct TurnChange {
    int prevTurn = 0;
    int turnLeft = 0;
  };

  /// A graded answer. Nothing is saved until the listener calls the continuation that fits.
  struct Verdict {
    QuestionResult result;
    /// What the penalty would do.
    TurnChange penalty;
    Callback<> onFailure;
    Callback<> receiveReward;
  };

  /// Resumes the saved attempt, or deals a new one. Null, with a warning, when the part lacks one
  /// of its records.
  static std::unique_ptr<QuestionActor> open(PlayerState& player, const PartStart& start);

  const std::string& partId() const { return start_.partId; }
  const BlankedQuestion& blankedQuestion() const { return blankedQuestion_; }
  const std::vector<Suspect>& suspects() const { return suspects_; }
  /// The evidence that may be consulted, in the catalogue's order.
  const std::vector<Item>& items() const { return items_; }
  const Costumes& costumes() const { return costumes_; }
  /// What each grade would pay for this attempt, the best first.
  std::vector<GradeReward> getRewards() const;

  const std::vector<Card>& cardsInDeck() const { return attempt_.cardsInDeck; }
  /// The newest first.
  const std::vector<Card>& cardsInHand() const { return attempt_.cardsInHand; }
  /// The oldest first.
  const std::vector<Card>& cardsUsed() const { return attempt_.cardsUsed; }
  int turnLeft() const { return attempt_.turnLeft; }
  int level() const { return attempt_.level; }
  int tryCount() const { return tryCount_; }
  bool isAnswerStarted() const { return attempt_.isAnswerStarted; }

  bool canTakeCards() const { return deckHasLevel(attempt_.level); }
  bool isLastTurn() const { return attempt_.turnLeft == 1; }
  bool isLuckyChance() const { return actionCount_ % LUCKY_INTERVAL == 0; }
  bool isCriticalChance() const;
  bool canOpenCriticalCard() const;
  bool isCriticalCardOpen(int level) const;
  /// By level from 1: whose critical cards have been revealed.
  const std::vector<bool>& isCriticalCardOpenAtLevel() const {
    return attempt_.isCriticalCardOpenAtLevel;
  }

  void takeCards(int number, ActionOptions options);
  /// Asks a card of the hand; a copy of it will do.
  void useCard(const Card& card, ActionOptions options);
  /// Notes that the player has looked at a card of the hand.
  void checkCard(const Card& card);
  /// Reveals the critical cards of the current level and those below it.
  void openCriticalCard();
  void startAnswer();
  /// Grades the candidates chosen for the blanks.
  void checkAnswer(const std::vector<BlankAndChoices::Choice>& choices);
  /// Ends the attempt; only its number stays saved.
  void clearSaveData();

  Signal<Refusal> refused;
  Signal<const std::vector<Card>&, Callback<>> cardsTaken;
  Signal<const Card&, Callback<>> cardUsed;
  /// With no turn left the attempt is lost, and its save already cleared.
  Signal<TurnChange, Callback<>> turnDecremented;
  Signal<LevelUpBy, Callback<>> levelIncremented;
  /// The lucky and critical chances may have changed.
  Signal<> actionCounted;
  Signal<> criticalCardOpened;
  Signal<const Verdict&> answerChecked;

private:
  QuestionActor(PlayerState& player, const PartStart& start);

  void resume();
  void deal(std::vector<Card> deck);
  std::vector<Card> draw(int number);
  bool deckHasLevel(int level) const;

  void spendTurn(ActionOptions options, const Callback<>& goOn);
  void changeTurns(int change, const Callback<>& goOn);
  void raiseLevel(LevelUpBy by, const Callback<>& goOn);
  void countAction();
  void endAction();
  void receiveReward(const GradeReward& reward);

  PartRecord& record() const;
  void saveData();
  void forgetAttempt();

  PlayerState& player_;
  const PartStart start_;
  const Costumes costumes_;
  BlankedQuestion blankedQuestion_;
  std::vector<Suspect> suspects_;
  std::vector<Item> items_;
  ResultMaker resultMaker_;

  QuestionSave attempt_;
  /// A draw has emptied the level. The rise is shown later, but is saved from now on.
  bool isLevelEarned_ = false;
  int tryCount_ = 0;
  /// The number of the next action since the actor was made.
  int actionCount_ = 1;
  Continuations next_;
};

}  // namespace zq
