/*
 * Shows a digits-only text field and passes its parsed content to the caller's callback on each
 * edit, submission and end of editing.
 */
#include "view/debug/survey.hpp"

#include "platform/widget/text_field.hpp"

namespace zq {

void SurveyControlView::show(int progressId, Callback<std::optional<int>> onChangeProgressId) {
  // Drops the field of an earlier show, so that two never overlap.
  hide();
  auto& field = add<TextField>({.x = 540,
                                .y = -240,
                                .width = 130,
                                .height = 30,
                                .text = std::to_string(progressId),
                                .accepts = TextField::Accepts::digits});
  // The same number can arrive more than once, by edit and then by submission, so the callback
  // must bear repeats.
  for (auto* change : {&field.edited, &field.submitted, &field.ended}) {
    change->connect(field.scope(), [onChangeProgressId](const std::string& text) {
      onChangeProgressId(parseInteger(text));
    });
  }
}

}  // namespace zq
