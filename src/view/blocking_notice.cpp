/*
 * Stacks a dimmed layer, a panel, the message and an optional button; nothing in the class takes
 * them away again.
 */
#include "view/blocking_notice.hpp"

#include "view/popup.hpp"

namespace zq {

BlockingNotice::BlockingNotice(Ui& ui, const Options& options) : View(ui) {
  const bool hasButton = !options.buttonLabel.empty();
  fitToScreen();
  add<TapFilter>({.color = DIMMING});
  addPanel(NEON_PANEL, {.width = 640, .height = 360});
  // With a button the message moves up by 25, clear of the button's top edge at 35.
  addText(options.message,
          {.y = hasButton ? -25.0 : 0, .fontSize = 24, .width = 560, .align = Align::center});
  if (hasButton) {
    addButton("3x3_bg1.png", {.y = 75,
                              .width = 200,
                              .height = 80,
                              .label = options.buttonLabel,
                              .onTap = options.onTap});
  }
}

}  // namespace zq
