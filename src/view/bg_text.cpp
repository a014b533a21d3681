/*
 * Hands the position in the options from the text to the view, so that text and plate share the
 * view's origin.
 */
#include "view/bg_text.hpp"

namespace zq {

BgText::BgText(Ui& ui, std::string text, const Text::Options& options)
    : View(ui), text_(addText(std::move(text), options)) {
  moveTo(text_.position());
  text_.moveTo(0, 0);
  addPanel("3x3_bg_blur.png",
           {.width = text_.width() + options.fontSize + 30, .height = text_.height() + 30})
      .toBack();
}

}  // namespace zq
