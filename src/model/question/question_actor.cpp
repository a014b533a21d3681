/*
 * Runs one attempt at a questioning, from dealing or resuming to the graded answer. A draw or an
 * ask moves its cards at once, then emits a signal with a continuation; the turn, the level and
 * the action count change only as listeners call these in turn. The state lives in attempt_, which
 * saveData copies into the player's part record. Reaching zero turns or taking the reward removes
 * that copy, while the number of tries stays.
 */
#include "model/question/question_actor.hpp"

#include "core/log.hpp"
#include "core/random.hpp"
#include "model/game_progress.hpp"
#include "model/graded_clear.hpp"
#include "model/player_state.hpp"
#include "model/question/card_deck.hpp"
#include "model/question/item.hpp"

namespace zq {

std::unique_ptr<QuestionActor> QuestionActor::open(PlayerState& player, const PartStart& start) {
  FileLoader& files = player.services.files;
  const auto questions = BlankedQuestions::load(files, start.file("blanked_questions"));
  const auto decks = CardDecks::load(files, start.file("card_questions"));
  const auto itemLists = QuestionItems::load(files, start.file("question_items"));
  const auto suspectLists = Suspects::load(files, start.file("question_suspects"));
  const BlankedQuestion* question = questions.findByPartId(start.partId);
  const CardDeck* deck = decks.findByPartId(start.partId);
  const QuestionItemList* itemList = itemLists.findByPartId(start.partId);
  const SuspectList* suspectList = suspectLists.findByPartId(start.partId);
  // Checked before the actor exists, so a part with missing data leaves the player's record as it
  // was.
  if (!question || !deck || !itemList || !suspectList) {
    log::warn("尋問パートのデータが見つかりません", start.partId);
    return nullptr;
  }

  std::unique_ptr<QuestionActor> actor(new QuestionActor(player, start));
  // Must be set before deal, which takes the number of turns from it.
  actor->blankedQuestion_ = *question;
  actor->suspects_ = suspectList->suspects;
  actor->items_ = Items::load(files, start.file("items")).findByItemIds(itemList->itemIds);
  // A save without a turn left is not resumed; it is dealt anew, as when starting over.
  if (!start.isStartOver && actor->record().question && actor->record().question->turnLeft >= 1) {
    actor->resume();
  } else {
    actor->deal(player.services.random.shuffle(deck->cards));
  }
  // Numbers run on across the three piles, so no two cards share one: with 20 in the deck and 5 in
  // the hand, the hand gets 21 to 25. useCard and checkCard find cards by them.
  int serial = 0;
  for (auto* cards :
       {&actor->attempt_.cardsInDeck, &actor->attempt_.cardsInHand, &actor->attempt_.cardsUsed}) {
    for (Card& card : *cards) {
      card.serial = ++serial;
    }
  }
  // Saved at once, so a fresh deal counts as a try even if the player leaves before acting.
  actor->saveData();
  return actor;
}

QuestionActor::QuestionActor(PlayerState& player, const PartStart& start)
    : player_(player),
      start_(start),
      costumes_(Costumes::load(player.services.files)),
      resultMaker_(ResultBases::load(player.services.files, start.file("question_results"))
                       .getResultMaker(start.partId)) {
  dropUnknownCostumes(resultMaker_.resultBases, costumes_);
}

// The try number is kept, as this is still the same attempt.
void QuestionActor::resume() {
  tryCount_ = record().tryCount.value_or(0);
  attempt_ = *record().question;
}

/// The opening hand costs no turn, counts as no action and raises no level.
void QuestionActor::deal(std::vector<Card> deck) {
  tryCount_ = record().tryCount.value_or(0) + 1;
  attempt_.cardsInDeck = std::move(deck);
  attempt_.turnLeft = blankedQuestion_.turnNum;
  draw(DEFAULT_HAND_CARDS);
}

std::vector<GradeReward> QuestionActor::getRewards() const {
  return getGradeRewards(resultMaker_.resultBases, tryCount_);
}

bool QuestionActor::deckHasLevel(int level) const {
  return findBy(attempt_.cardsInDeck, &Card::level, level) != nullptr;
}

// The action count starts at 1 and is not saved, so the first lucky action is the fifth since
// opening, after a resume too.
bool QuestionActor::isCriticalChance() const {
  return isLuckyChance() && !isCriticalCardOpen(attempt_.level) && canOpenCriticalCard();
}

bool QuestionActor::canOpenCriticalCard() const {
  const auto isCriticalNow = [this](const Card& card) {
    return card.isCritical && card.level == attempt_.level;
  };
  return findIf(attempt_.cardsInDeck, isCriticalNow) || findIf(attempt_.cardsInHand, isCriticalNow);
}

// Level 1 sits at index 0. A level past the end of the list has not been revealed.
bool QuestionActor::isCriticalCardOpen(int level) const {
  return level >= 1 && level <= sizeOf(attempt_.isCriticalCardOpenAtLevel) &&
         attempt_.isCriticalCardOpenAtLevel[level - 1];
}

void QuestionActor::takeCards(int number, ActionOptions options) {
  if (attempt_.isAnswerStarted) {
    return;
  }
  // A draw that costs a turn may not use up the last one; a free draw passes.
  if (isLastTurn() && !options.noDecrementTurn) {
    log::print("最終ターンなのでカードを引くことはできません");
    refused.emit(Refusal::drawOnLastTurn);
    return;
  }
  if (!canTakeCards()) {
    refused.emit(Refusal::noCardsLeft);
    return;
  }
  const std::vector<Card> taken = draw(number);
  // The level is earned when its last card leaves the deck and the next level has some. At level
  // 2, taking the only 2 from {2, 3} earns level 3; from {2, 4} it earns nothing.
  isLevelEarned_ = !canTakeCards() && deckHasLevel(attempt_.level + 1);
  if (isLevelEarned_ && options.noDecrementTurn) {
    // A free draw spends no turn, whose save would keep the card and the level during the popup.
    saveData();
  }
  const auto afterTurn = [this] {
    // The flag is cleared before the level rises; otherwise the save in endAction would add the
    // level a second time.
    if (std::exchange(isLevelEarned_, false)) {
      raiseLevel(LevelUpBy::deck, [this] { endAction(); });
    } else {
      endAction();
    }
  };
  // The turn is spent before the level is raised, the reverse of useCard; saveData covers the gap
  // by saving the earned level early.
  cardsTaken.emit(taken, next_.make([=, this] { spendTurn(options, afterTurn); }));
}

std::vector<Card> QuestionActor::draw(int number) {
  std::vector<Card> taken;
  // Stops early when the level runs out: asked for 3 with 2 left, it gives 2.
  while (sizeOf(taken) < number && canTakeCards()) {
    const auto card = std::ranges::find(attempt_.cardsInDeck, attempt_.level, &Card::level);
    taken.push_back(*card);
    // Cards go to the front, so drawing A then B returns {A, B} but leaves B first in the hand.
    // The erase comes last because it invalidates the iterator.
    attempt_.cardsInHand.insert(attempt_.cardsInHand.begin(), *card);
    attempt_.cardsInDeck.erase(card);
  }
  return taken;
}

void QuestionActor::useCard(const Card& card, ActionOptions options) {
  // Looked up by serial, so a card that has left the hand is ignored without a refusal.
  const auto inHand = std::ranges::find(attempt_.cardsInHand, card.serial, &Card::serial);
  if (attempt_.isAnswerStarted || inHand == attempt_.cardsInHand.end()) {
    return;
  }
  if (isLastTurn() && !options.noDecrementTurn) {
    log::print("最終ターンなのでカードを使うことはできません");
    refused.emit(Refusal::askOnLastTurn);
    return;
  }
  // Copied before the erase, as the argument itself may refer to the card in the hand.
  Card asked = *inHand;
  asked.isUsed = true;
  attempt_.cardsUsed.push_back(asked);
  attempt_.cardsInHand.erase(inHand);
  const auto afterLevel = [this, options] { spendTurn(options, [this] { endAction(); }); };
  const auto afterAnswer = [this, asked, afterLevel] {
    // A critical card from a lower level raises nothing. When the level does rise, it does so
    // before the turn is spent, so the save made with the turn includes it.
    if (asked.isCritical && asked.level == attempt_.level) {
      raiseLevel(LevelUpBy::card, afterLevel);
    } else {
      afterLevel();
    }
  };
  cardUsed.emit(asked, next_.make(afterAnswer));
}

void QuestionActor::checkCard(const Card& card) {
  if (Card* inHand = findBy(attempt_.cardsInHand, &Card::serial, card.serial)) {
    inHand->isChecked = true;
    saveData();
  }
}

void QuestionActor::openCriticalCard() {
  // The list gets exactly one entry per level so far: at level 3 it is three times true, and level
  // 4 stays unrevealed.
  attempt_.isCriticalCardOpenAtLevel.assign(attempt_.level, true);
  saveData();
  // This counts as an action, so it moves the count off its multiple of five and ends the lucky
  // chance.
  countAction();
  criticalCardOpened.emit();
}

void QuestionActor::spendTurn(ActionOptions options, const Callback<>& goOn) {
  if (options.noDecrementTurn) {
    goOn();
  } else {
    changeTurns(-1, goOn);
  }
}

void QuestionActor::changeTurns(int change, const Callback<>& goOn) {
  // Clamped at zero: 3 turns with a penalty of 5 leave 0, and prevTurn is 3.
  const int prevTurn = std::exchange(attempt_.turnLeft, std::max(0, attempt_.turnLeft + change));
  if (attempt_.turnLeft == 0) {
    log::print("残りターンが0以下になりました");
    // Cleared before the signal, so leaving while the loss is being shown does not bring the
    // attempt back.
    clearSaveData();
  } else {
    saveData();
  }
  turnDecremented.emit({prevTurn, attempt_.turnLeft}, next_.make(goOn));
}

// Does not save; the steps that follow through goOn do.
void QuestionActor::raiseLevel(LevelUpBy by, const Callback<>& goOn) {
  ++attempt_.level;
  levelIncremented.emit(by, next_.make(goOn));
}

void QuestionActor::countAction() {
  ++actionCount_;
  actionCounted.emit();
}

// The last link of both a draw and an ask; after an earned level, this save has the level already
// raised in memory.
void QuestionActor::endAction() {
  countAction();
  saveData();
}

void QuestionActor::startAnswer() {
  // While this is set, draws and asks return without a signal; checkAnswer clears it.
  attempt_.isAnswerStarted = true;
  saveData();
}

void QuestionActor::checkAnswer(const std::vector<BlankAndChoices::Choice>& choices) {
  // all_of is true for an empty list, so an empty answer has to be ruled out first.
  const bool isRight =
      !choices.empty() && std::ranges::all_of(choices, &BlankAndChoices::Choice::isCorrect);
  const QuestionResult result =
      isRight ? resultMaker_.make(attempt_.turnLeft, tryCount_) : resultMaker_.makeFailure();
  attempt_.isAnswerStarted = false;
  // Only a preview, with the same clamp as changeTurns; the turns stay as they are until onFailure
  // is called.
  Verdict verdict{.result = result,
                  .penalty = {attempt_.turnLeft, std::max(0, attempt_.turnLeft + PENALTY)}};
  if (isRight) {
    verdict.receiveReward = next_.make([this, result] { receiveReward(result.reward); });
  } else {
    verdict.onFailure = next_.make([this] { changeTurns(PENALTY, {}); });
  }
  answerChecked.emit(verdict);
}

void QuestionActor::receiveReward(const GradeReward& reward) {
  // Dropped before paying, so that a save made while paying does not keep the finished attempt.
  forgetAttempt();
  clearAndPay(player_, start_, reward);
}

PartRecord& QuestionActor::record() const {
  return player_.gameProgress(start_.episodeId).getPartData(start_.partId);
}

void QuestionActor::saveData() {
  log::print("尋問パートのデータをセーブします");
  PartRecord& saved = record();
  saved.tryCount = tryCount_;
  saved.question = attempt_;
  // Only the saved copy is raised: level 2 in memory is stored as 3, so leaving before the rise is
  // shown does not lose it.
  saved.question->level += isLevelEarned_ ? 1 : 0;
  player_.gameProgress(start_.episodeId).save();
}

void QuestionActor::clearSaveData() {
  forgetAttempt();
  player_.gameProgress(start_.episodeId).save();
}

// Changes the record in memory only; clearSaveData adds the save.
void QuestionActor::forgetAttempt() {
  log::print("尋問パートのセーブデータをクリアします");
  record().question.reset();
}

}  // namespace zq
