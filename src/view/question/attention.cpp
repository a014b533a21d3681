/*
 * Builds a warning with two ways out: one button just hides the popup, the other hides it and goes
 * on to the answer. The constructor sets up everything, and the caller's callback lives on in the
 * second button's handler.
 */
#include "view/question/attention.hpp"

#include "view/button.hpp"

namespace zq {

Attention::Attention(Ui& ui, Callback<> onTapGoToAnswer) : Popup(ui) {
  fg.addPanel("3x3_bg_with_line_neon_red.png", {0, -20, 1160, 540});
  fg.addPositioned(atlas::COMMON, "bg_title.png");
  fg.addText(tr("確認"), {.x = -290, .y = -269, .fontSize = 28});
  fg.addPositioned(atlas::COMMON, "attention.png");
  fg.addPanel("line_neon_pink.png", {0, 5, 700, 90});
  // This text is anchored at its lower edge and the next at its upper one, so both grow away from
  // the gap between them when they wrap to more lines.
  fg.addText(tr("回答前注意1"), {.y = -10, .fontSize = 28, .width = 550, .anchorY = 1});
  fg.addText(tr("回答前注意2"),
             {.y = 22, .fontSize = 24, .width = 550, .color = 0.7, .anchorY = 0});
  // Once the popup no longer counts as shown, a further tap does nothing, which keeps the callback
  // from running twice for one showing. hide() is called first, so the callback finds the popup
  // already dismissed.
  const auto goToAnswer = [this, onTapGoToAnswer] {
    if (isShown()) {
      hide();
      onTapGoToAnswer();
    }
  };
  fg.addButton("3x3_btn_ok_blue.png", {.x = -150,
                                       .y = 170,
                                       .width = 240,
                                       .height = 83,
                                       .label = tr("もどる"),
                                       .labelColor = BLACK,
                                       .onTap = [this] { hide(); }});
  fg.addButton("3x3_btn_ok_pink.png", {.x = 150,
                                       .y = 170,
                                       .width = 240,
                                       .height = 83,
                                       .label = tr("今すぐ答える"),
                                       .onTap = goToAnswer});
}

}  // namespace zq
