/*
 * Reads one evidence question from JSON, including the lines that JudgeActor shows after a right
 * or a wrong item.
 */
#include "model/judge/evidence_choice.hpp"

namespace zq {

EvidenceChoice EvidenceChoice::read(const JsonReader& json) {
  return {.evidenceChoiceId = json["evidenceChoiceId"].text(),
          .question = json["question"].text(""),
          .itemId = json["itemId"].text(),
          .correctReactionLineId = json["correctReactionLineId"].text(""),
          .incorrectReactionLineId = json["incorrectReactionLineId"].text("")};
}

}  // namespace zq
