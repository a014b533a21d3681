#include "view/touch_icon.hpp"

#include "platform/display/stage.hpp"
#include "util/image_sheet.hpp"

namespace zq {

TouchIcon::TouchIcon(Ui& ui)
    : View(ui), ripple_(ui.sheets.getImage("image/ui/tap_effect/tap_effect.png")) {
  stage().input().touched.connect(scope(), [this](const Touch& touch) {
    if (touch.phase == Touch::Phase::ended) {
      play(touch.position);
    } else if (touch.phase == Touch::Phase::began && touch.isSecondaryButton) {
      const Vec2 offset = touch.position - CONTENT_CENTER;
      log::print("タップした位置:",
                 fill("x = %d, y = %d", std::lround(offset.x), std::lround(offset.y)));
    }
  });
}

void TouchIcon::play(Vec2 position) {
  toFront();
  Image& ripple = add<Image>(ripple_);
  ripple.moveTo(position);
  ripple.setScale(0.5);
  ripple.animate(
      {.alpha = 0, .scale = 1.2, .time = 400ms, .onComplete = [&ripple] { ripple.removeSelf(); }});
}

}  // namespace zq
