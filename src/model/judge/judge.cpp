/*
 * Reads a trial from JSON, with its reward rows and its sections.
 */
#include "model/judge/judge.hpp"

namespace zq {
namespace {

// The three gimmick ids stay optional, so that JudgeActor::showGimmick can tell which one a
// section names.
Judge::Section readSection(const JsonReader& json) {
  return {.lineId = json["lineId"].text(""),
          .targetCharaId = json["targetCharaId"].text(""),
          .targetCharaSkin = json["targetCharaSkin"].text(""),
          .evidenceChoiceId = json["evidenceChoiceId"].maybeText(),
          .choicesId = json["choicesId"].maybeText(),
          .puzzleId = json["puzzleId"].maybeText()};
}

}  // namespace

Judge Judge::read(const JsonReader& json) {
  // The mistake limit is raised to at least 1: a value of 0 or -2 becomes 1.
  return {.partId = json["partId"].text(),
          .title = json["title"].text(""),
          .charaId = json["charaId"].text(""),
          .maxMistakeNum = std::max(1, json["maxMistakeNum"].integer()),
          .badEndLineId = json["badEndLineId"].text(""),
          .itemIds = json["itemIds"].texts(),
          .rewards = json["rewards"].list(ResultBase::read),
          .sections = json["sections"].list(readSection)};
}

}  // namespace zq
