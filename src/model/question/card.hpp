// A question card, as the master data lists it and as an attempt saves it.
#pragma once

#include <string>

#include "core/json.hpp"

namespace zq {

struct Card {
  static Card read(const JsonReader& json);
  Json toJson() const;

  std::string question;
  bool isYes = false;
  /// The question level at which it can be drawn.
  int level = 1;
  /// Asking it at its own level raises the level.
  bool isCritical = false;
  /// The player has looked at it in the hand.
  bool isChecked = false;
  bool isUsed = false;
  /// Tells apart the cards of one attempt while it is played. Not saved.
  int serial = 0;
};

}  // namespace zq
