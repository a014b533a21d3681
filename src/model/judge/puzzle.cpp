/*
 * Turns a puzzle's JSON record into its struct, with an empty text for each optional field that is
 * absent.
 */
#include "model/judge/puzzle.hpp"

namespace zq {

Puzzle Puzzle::read(const JsonReader& json) {
  // A limit of 0 or -5 becomes 1.
  return {.puzzleId = json["puzzleId"].text(),
          .question = json["question"].text(""),
          .incorrectImage = json["incorrectImage"].text(""),
          .correctImage = json["correctImage"].text(""),
          .correctReactionLineId = json["correctReactionLineId"].text(""),
          .incorrectReactionLineId = json["incorrectReactionLineId"].text(""),
          .limitSeconds = std::max(1, json["limitSeconds"].integer())};
}

}  // namespace zq
