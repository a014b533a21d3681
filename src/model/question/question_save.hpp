// An attempt at a questioning, as the part's record keeps it.
#pragma once

#include "model/question/card.hpp"

namespace zq {

struct QuestionSave {
  /// Nothing when the part's record holds no attempt.
  static std::optional<QuestionSave> read(const JsonReader& record);
  /// Adds its keys to the part's record.
  void writeTo(Json& record) const;

  std::vector<Card> cardsInDeck;
  /// The newest first.
  std::vector<Card> cardsInHand;
  /// The oldest first.
  std::vector<Card> cardsUsed;
  int turnLeft = 0;
  int level = 1;
  bool isAnswerStarted = false;
  /// By level, from level 1.
  std::vector<bool> isCriticalCardOpenAtLevel;
};

}  // namespace zq
