/*
 * Builds a banner that rests just above the top edge, slides in with a message and slides out
 * again on a timer or a tap. `show` and `hide` both move it through `slideTo`, which first drops
 * the pending timer and any running slide, so the latest call decides where the banner ends up.
 * `isVisible` goes on before the slide in and off only after the slide out.
 */
#include "view/notification.hpp"

#include "view/button.hpp"
#include "view/popup.hpp"

namespace zq {
namespace {

constexpr double HEIGHT = 100;
// The origin is the screen's centre, so this puts the banner's centre 50 above the top edge.
constexpr double HIDDEN_Y = -CONTENT_HEIGHT / 2 - HEIGHT / 2;
constexpr Duration SHOW_TIME = 5000ms;

}  // namespace

NotificationView::NotificationView(Ui& ui, Kind kind) : View(ui) {
  const bool isWide = kind == Kind::wide;
  y = HIDDEN_Y;
  isVisible = false;
  addPanel(NEON_PANEL, {.width = isWide ? 1070 : 500, .height = 90}).setOnTap([this] { hide(); });
  addFrame(atlas::COMMON, "attention", {.x = isWide ? -470.0 : -200.0, .scale = 0.5});
  message_ = &addText("", {.x = isWide ? -445.0 : 0.0,
                           .fontSize = 24,
                           .color = 164 / 255.0,
                           .anchorX = isWide ? 0 : 0.5});
  if (isWide) {
    addButton("3x3_btn_ok_blue.png", {.x = 340,
                                      .width = 120,
                                      .height = 60,
                                      .scale = 0.8,
                                      .label = tr("部室へ"),
                                      .fontSize = 20,
                                      .labelColor = 0.16,
                                      .onTap = [this] {
                                        onAction_();
                                        hide();
                                      }});
  }
  addFrameButton(atlas::COMMON, "btn_close",
                 {.x = isWide ? 480 : 200, .scale = 0.65, .onTap = [this] { hide(); }});
}

void NotificationView::show(std::string text, Callback<> onAction) {
  message_->setText(std::move(text));
  onAction_ = std::move(onAction);
  isVisible = true;
  setScale(ui.containerScale());
  slideTo(HIDDEN_Y + HEIGHT + ui.padding());
  // Must follow `slideTo`, which cancels `autoHide_` and would drop a timer set earlier.
  autoHide_ = scope().after(SHOW_TIME, [this] { hide(); });
}

void NotificationView::hide() {
  slideTo(HIDDEN_Y);
}

void NotificationView::slideTo(double targetY) {
  autoHide_.cancel();
  cancelAnimations();
  // After a slide out `y` equals `HIDDEN_Y`, so the banner turns invisible; after a slide in it
  // stays visible.
  animate({.y = targetY, .time = 100ms, .onComplete = [this] { isVisible = y > HIDDEN_Y; }});
}

}  // namespace zq
