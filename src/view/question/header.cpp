/*
 * Builds the label and the four buttons of the band and hands each button its callback from the
 * options. What changes later, the question and the number of turns, lives in members with
 * setters.
 */
#include "view/question/header.hpp"

#include "view/back_btn.hpp"
#include "view/button.hpp"

namespace zq {

QuestionHeader::QuestionHeader(Ui& ui, const Options& options) : View(ui) {
  addText(tr("残りターン数"), {.x = -362, .y = -343, .fontSize = 16});
  // Members with initializers are built before this body runs, so the number can be turned here.
  turns_.rotation = -10;
  add<BackBtn>({.onRelease = options.onTapBack});
  addFrameButton(atlas::COMMON, "btn_judge_bonus.png",
                 {.x = -470, .y = -314, .onTap = options.onTapRewards});
  addFrameButton(atlas::COMMON, "btn_explanation.png",
                 {.x = 466, .y = -324, .scale = 1.2, .onTap = options.onTapScreenHelp});
  addFrameButton(atlas::COMMON, "btn_help",
                 {.x = 542, .y = -324, .scale = 1.2, .onTap = options.onTapHelp});
}

}  // namespace zq
