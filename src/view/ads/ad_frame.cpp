/*
 * Lays a window with speaking characters over the screen, with a close button and, unless it is
 * hidden, a shop button. The constructor fades everything in and starts the line; `dismiss` fades
 * it out and then removes the view. The button callbacks and the key listener belong to `open_`,
 * so cancelling it silences them while the frame is still fading.
 */
#include "view/ads/ad_frame.hpp"

#include "extension/key_stack.hpp"
#include "platform/display/stage.hpp"
#include "view/button.hpp"

namespace zq {

AdFrame::AdFrame(Ui& ui, const Characters& characters, const Line& line, const Buttons& buttons)
    : View(ui), lineView_(addWindow(characters)) {
  name = "ad_frame";
  fitToScreen();
  alpha = 0;
  animate({.alpha = 1, .time = 200ms});

  Button& close = addPositionedButton(
      atlas::COMMON, "btn_close", {.x = -590, .y = -300, .onTap = open_.guard(buttons.onClose)});
  // Starts at the caller's alpha and is raised to 1 by the callback given to `setLine`.
  close.alpha = buttons.closeAlpha;
  if (!buttons.hideShop) {
    addButton("3x3_btn_ok_pink.png", {.x = -90,
                                      .y = -295,
                                      .width = 180,
                                      .height = 80,
                                      .label = "広告撤去する",
                                      .onTap = open_.guard(buttons.onShop)});
  }
  // The line takes its keys first; the rest must not reach the screen beneath.
  ui.keys.addKeyEventListener(open_, [](const KeyEvent& key) { return key.isDown; });
  lineView_.setLine(line, [&close] { close.animate({.alpha = 1, .time = 300ms}); });
  stage().input().cancelTouch();
}

void AdFrame::dismiss() {
  // Only the first call goes on; a repeated one would restart the fade.
  if (std::exchange(isDismissed_, true)) {
    return;
  }
  open_.cancel();
  lineView_.hide();
  // The fade-in may still be running and would work against the fade-out.
  cancelAnimations();
  animate({.alpha = 0, .time = 200ms, .onComplete = [this] { removeSelf(); }});
}

SmallLineView& AdFrame::addWindow(const Characters& characters) {
  add<TapFilter>({});
  addPanel("3x3_bg1.png", {.y = -50, .width = 1300, .height = 620});
  View& window = addGroup();
  // The panel's 1300 by 620 less 20 on each side gives 1260 by 580.
  window.clip = Box{-630, -340, 1260, 580};
  return window.add<SmallLineView>(characters);
}

}  // namespace zq
