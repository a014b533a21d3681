/*
 * Converts a card from and to JSON. The serial is left out both ways, so loaded cards must be
 * numbered afresh before they can be told apart.
 */
#include "model/question/card.hpp"

#include <nlohmann/json.hpp>

namespace zq {

// A key here must match the one toJson writes, or a saved value is lost on loading.
Card Card::read(const JsonReader& json) {
  return {.question = json["question"].text(""),
          .isYes = json["isYes"].flag(),
          .level = json["level"].integer(1),
          .isCritical = json["isCritical"].flag(),
          .isChecked = json["isChecked"].flag()};
}

Json Card::toJson() const {
  return {{"question", question},     {"isYes", isYes},         {"level", level},
          {"isCritical", isCritical}, {"isChecked", isChecked}, {"isUsed", isUsed}};
}

}  // namespace zq
