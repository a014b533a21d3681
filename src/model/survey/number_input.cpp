/*
 * Reads one number puzzle from JSON; its answer is a double that the player's number must equal
 * exactly, with no tolerance.
 */
#include "model/survey/number_input.hpp"

namespace zq {

NumberInput NumberInput::read(const JsonReader& json) {
  return {.numberInputId = json["numberInputId"].text(),
          .description = json["description"].text(""),
          .answer = json["answer"].number(),
          .successLineId = json["successLineId"].text(""),
          .failureLineId = json["failureLineId"].text(""),
          .image = json["image"].maybeText()};
}

}  // namespace zq
