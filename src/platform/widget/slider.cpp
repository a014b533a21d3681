/*
 * Draws a bar with its fill and handle and turns touches into a value from 0 to 100. A touch that
 * begins here takes the input focus, and later phases count only while it is held.
 */
#include "platform/widget/slider.hpp"

#include "platform/display/stage.hpp"

namespace zq {

Slider::Slider(Stage& stage, const Options& options)
    : DisplayObject(stage), options_(options), strip_(options.strip) {
  moveTo(options.x, options.y);
  setValue(options.value);
  touchListener = [this](const Touch& touch) { return onTouch(touch); };
}

void Slider::draw(DrawList& list, const Transform& world, const Color& color) const {
  const Box bar = localBounds();
  const double filled = track().width * value() / 100;
  strip_.drawBar(list, 0, bar, world, color);
  strip_.drawFrame(list, 3, {track().x, bar.y, filled, bar.height}, world, color);
  strip_.drawFrame(list, 4, {bar.x + filled, bar.y, bar.height, bar.height}, world, color);
}

bool Slider::onTouch(const Touch& touch) {
  if (touch.phase == Touch::Phase::began) {
    stage().input().setFocus(*this);
  } else if (!stage().input().hasFocus(*this)) {
    return false;
  }
  // With a width of 300 and frames of 40 the track is 260 long, so a touch 65 along it gives 0.25
  // and the value 25. Beyond the ends `setValue` clamps.
  const double fraction = (contentToLocal(touch.position).x - track().x) / track().width;
  setValue(static_cast<int>(std::lround(fraction * 100)));
  options_.onChange(value());
  if (touch.isOver()) {
    options_.onRelease(value());
  }
  return true;
}

}  // namespace zq
