/*
 * Moves a questioning in progress between memory and the part's record. Both directions use the
 * same seven key names, so a key renamed on one side alone would be lost on the next load.
 */
#include "model/question/question_save.hpp"

#include "core/json_writing.hpp"

namespace zq {

std::optional<QuestionSave> QuestionSave::read(const JsonReader& record) {
  // This key stands for the whole attempt: writeTo sets it every time, so a record without it
  // holds no attempt, whatever other keys it has.
  if (!record["turnLeft"].exists()) {
    return std::nullopt;
  }
  const auto readFlag = [](const JsonReader& flag) { return flag.flag(); };
  return QuestionSave{
      .cardsInDeck = record["cardsInDeck"].list(Card::read),
      .cardsInHand = record["cardsInHand"].list(Card::read),
      .cardsUsed = record["cardsUsed"].list(Card::read),
      .turnLeft = record["turnLeft"].integer(),
      .level = record["level"].integer(1),
      .isAnswerStarted = record["isAnswerStarted"].flag(),
      .isCriticalCardOpenAtLevel = record["isCriticalCardOpenAtLevel"].list(readFlag)};
}

void QuestionSave::writeTo(Json& record) const {
  record["cardsInDeck"] = toJsonList(cardsInDeck);
  record["cardsInHand"] = toJsonList(cardsInHand);
  record["cardsUsed"] = toJsonList(cardsUsed);
  record["turnLeft"] = turnLeft;
  record["level"] = level;
  record["isAnswerStarted"] = isAnswerStarted;
  record["isCriticalCardOpenAtLevel"] = isCriticalCardOpenAtLevel;
}

}  // namespace zq
