/*
 * Listens to the stage's touches and, when one ends where nothing above the invisible catcher
 * would take it, adds a fading ripple to a separate layer. Whether the catcher is reached is
 * worked out from the display tree at the time of the event. A press of the secondary button logs
 * its place instead.
 */
#include "view/touch_icon.hpp"

#include "platform/display/stage.hpp"
#include "util/image_sheet.hpp"

namespace zq {

TouchIcon::TouchIcon(Ui& ui, View& rippleLayer)
    : View(ui),
      rippleLayer_(rippleLayer),
      ripple_(ui.sheets.getImage("image/ui/tap_effect/tap_effect.png")),
      catcher_(add<Rect>({.x = CONTENT_CENTER.x,
                          .y = CONTENT_CENTER.y,
                          .width = CONTENT_WIDTH,
                          .height = CONTENT_WIDTH,
                          .color = TRANSPARENT})) {
  catcher_.isHitTestable = true;
  // What takes the touch for itself may keep it to the end, so the catcher looks at every touch
  // before anything gets it.
  stage().input().touched.connect(scope(), [this](const Touch& touch) {
    if (touch.phase == Touch::Phase::ended && isOnCatcher(touch.position)) {
      play(touch.position);
    } else if (touch.phase == Touch::Phase::began && touch.isSecondaryButton &&
               isOnCatcher(touch.position)) {
      // Measured from the centre of the canvas, so a press at CONTENT_CENTER logs x = 0, y = 0.
      const Vec2 offset = touch.position - CONTENT_CENTER;
      log::print("タップした位置:",
                 fill("x = %d, y = %d", std::lround(offset.x), std::lround(offset.y)));
    }
  });
}

bool TouchIcon::isOnCatcher(Vec2 position) const {
  std::vector<DisplayObject*> hits;
  stage().root().collectHits(position, hits);
  // Topmost first: whatever listens above the catcher takes the touch.
  for (const DisplayObject* hit : hits) {
    if (hit == &catcher_) {
      return true;
    }
    // The listener may sit on an ancestor of what was hit, so the whole chain of parents is
    // searched. A see-through object does not block the catcher.
    for (const DisplayObject* object = hit; object; object = object->parent()) {
      if ((object->touchListener || object->tapListener) && !object->isSeeThrough) {
        return false;
      }
    }
  }
  return false;
}

void TouchIcon::play(Vec2 position) {
  Image& ripple = rippleLayer_.add<Image>(ripple_);
  ripple.moveTo(position);
  ripple.setScale(0.5);
  // The ripple removes itself as the last step of the animation, so the captured reference is
  // still valid there.
  ripple.animate(
      {.alpha = 0, .scale = 1.2, .time = 400ms, .onComplete = [&ripple] { ripple.removeSelf(); }});
}

}  // namespace zq
