/*
 * Builds the panel and close button that more specific popups extend, and places the button
 * through a free function that works with another popup's panel too. The button's handler reads
 * onTapClose at the moment of the tap, so assigning that member after construction takes effect.
 */
#include "view/common_popup.hpp"

namespace zq {

CommonPopup::CommonPopup(Ui& ui, const Options& options)
    : Popup(ui, options.bgColor),
      panel(fg.addPanel(options.bgSheet, {.x = options.panelX,
                                          .y = options.panelY,
                                          .width = options.panelWidth,
                                          .height = options.panelHeight,
                                          .color = colors::pink})),
      closeButton(addCloseButton(fg, panel, options.closeButtonX, options.closeButtonY,
                                 [this] {
                                   hide();
                                   onTapClose();
                                 })),
      onTapClose(options.onTapClose) {
  closeButton.isVisible = !options.hideClose;
}

Button& addCloseButton(View& parent, const Image& panel, std::optional<double> x,
                       std::optional<double> y, Callback<> onTap) {
  // Each coordinate falls back separately: bounds with their right edge at 400 and top at -340 put
  // the button at 340, -265.
  const Box box = panel.bounds();
  return parent.addFrameButton(
      atlas::COMMON, "btn_close",
      {.x = x.value_or(box.right() - 60), .y = y.value_or(box.y + 75), .onTap = onTap});
}

}  // namespace zq
