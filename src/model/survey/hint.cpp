/*
 * Reads a part's hints, gives them ids and finds them by step, keeping the file's order, on which
 * both the ids and getPreviousHint depend.
 */
#include "model/survey/hint.hpp"

#include <fmt/format.h>

namespace zq {

HintsOfPart HintsOfPart::read(const JsonReader& json) {
  HintsOfPart part{.partId = json["partId"].text()};
  for (const JsonReader& hint : json["hints"].items()) {
    const int progressId = hint["progressId"].integer();
    // For part p with hints at steps 1, 1 and 2 the ids are p-1-1, p-1-2 and p-2-3. Opened hints
    // are saved by these ids, so a hint inserted in the middle shifts the ids after it.
    part.hints.push_back(
        {.hintId = fmt::format("{}-{}-{}", part.partId, progressId, part.hints.size() + 1),
         .progressId = progressId,
         .text = hint["text"].text("")});
  }
  return part;
}

std::vector<const Hint*> HintsOfPart::findHintsByProgressId(int progressId) const {
  return selectIf(hints, [&](const Hint& hint) { return hint.progressId == progressId; });
}

// Null stands both for the first hint of the step and for an id that the step does not have.
const Hint* HintsOfPart::getPreviousHint(int progressId, std::string_view hintId) const {
  const Hint* previous = nullptr;
  for (const Hint* hint : findHintsByProgressId(progressId)) {
    if (hint->hintId == hintId) {
      return previous;
    }
    previous = hint;
  }
  return nullptr;
}

}  // namespace zq
