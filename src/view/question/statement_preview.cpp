/*
 * Shows the question and its blanked statement with a button that calls back to the owner. Once
 * the popup has opened, a timer tied to the showing calls pulse() every four seconds to draw the
 * eye to that button.
 */
#include "view/question/statement_preview.hpp"

#include "model/question/blanked_question.hpp"

namespace zq {

StatementPreview::StatementPreview(Ui& ui)
    : CommonPopup(ui, {.panelWidth = 840,
                       .panelHeight = 580,
                       .panelX = -182,
                       .panelY = -20,
                       .bgSheet = "3x3_bg_with_line_neon_red.png",
                       .closeButtonY = -255,
                       .bgColor = {0, 0.6}}) {
  fg.addFrame(atlas::COMMON, "bg_title", {-360, -275});
  fg.addText(tr("問題の確認"), {.x = -360, .y = -279, .fontSize = 30});
  fg.addPositioned(atlas::QUESTION, "arrow_question");
  fg.addPositioned(atlas::QUESTION, "arrow_question_ja");
  addAnswerButton();
}

void StatementPreview::show(const BlankedQuestion& question, Callback<> onTapGoToAnswer) {
  onTapGoToAnswer_ = std::move(onTapGoToAnswer);
  question_.setText(tr("問い %s", question.question));
  statement_.setText(question.getBlankedText());
  // Ends what an earlier showing left running, so that calling show() twice does not leave two
  // pulse timers.
  shown_.cancel();
  Popup::show({.onComplete = [this] { shown_.every(4000ms, [this] { pulse(); }); }});
}

Button& StatementPreview::addAnswerButton() {
  // The member is read at the tap and not here, so the button made in the constructor calls what
  // show() stores later.
  Button& button = fg.addFrameButton(atlas::QUESTION, "btn_answer",
                                     {.x = 95, .y = 188, .onTap = [this] { onTapGoToAnswer_(); }});
  button.setLabelImage(addFrame(atlas::QUESTION, "answer_ja"));
  return button;
}

// The ghost is a full second button at the same place, so a tap that lands on it does the same as
// one on the real button. It is gone after 800 ms, well before the next pulse.
void StatementPreview::pulse() {
  Button& ghost = addAnswerButton();
  ghost.animate(
      {.alpha = 0, .scale = 1.7, .time = 800ms, .easing = outSine, .onComplete = [&ghost] {
         ghost.removeSelf();
       }});
}

}  // namespace zq
