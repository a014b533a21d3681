/*
 * Reads the statement of a questioning as rows, each with a text and its candidates, and gives
 * back the joined text and the candidates by row. Both follow the order of the rows, so the number
 * shown at a blank also tells which list of choices belongs to it.
 */
#include "model/question/blanked_question.hpp"

#include <array>

#include "core/text.hpp"

namespace zq {
namespace {

BlankAndChoices readRow(const JsonReader& json) {
  BlankAndChoices row{.blank = json["blank"].text("")};
  for (const JsonReader& choice : json["choices"].items()) {
    // The list is still empty when the first choice is built, so that one alone is marked correct;
    // sorting the choices before this would mark the wrong one.
    row.choices.push_back({.text = choice["text"].text(""),
                           .image = choice["image"].maybeText(),
                           .isCorrect = row.choices.empty()});
  }
  return row;
}

}  // namespace

BlankedQuestion BlankedQuestion::read(const JsonReader& json) {
  return {.partId = json["partId"].text(),
          .question = json["question"].text(""),
          .charaId = json["charaId"].text(""),
          .skinCombinationId = json["skinCombinationId"].text(""),
          .turnNum = json["turnNum"].integer(DEFAULT_TURNS),
          .blankAndChoices = json["blankAndChoices"].list(readRow)};
}

std::string BlankedQuestion::getBlankedText() const {
  static constexpr std::array NUMBERED{"①___", "②___", "③___", "④___", "⑤___", "⑥___"};
  std::string text;
  for (size_t row = 0; row < blankAndChoices.size(); ++row) {
    text += row == 0 ? "" : "\n";
    // The number belongs to the row: "A ___" as the second row becomes "A ②___". From the seventh
    // row on, blanks stay unnumbered.
    text += replaceAll(blankAndChoices[row].blank, "___",
                       row < NUMBERED.size() ? NUMBERED[row] : "___");
  }
  return text;
}

std::vector<std::vector<BlankAndChoices::Choice>> BlankedQuestion::getChoices() const {
  std::vector<std::vector<BlankAndChoices::Choice>> choices;
  for (const BlankAndChoices& row : blankAndChoices) {
    choices.push_back(row.choices);
  }
  return choices;
}

}  // namespace zq
