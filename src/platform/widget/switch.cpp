/*
 * Builds a switch from a track and a knob. A tap flips the state, starts a slide of 120 ms and
 * then tells `onChange`, which a direct `setOn` does not call.
 */
#include "platform/widget/switch.hpp"

#include "platform/display/shapes.hpp"

namespace zq {

Switch::Switch(Stage& stage, const Options& options)
    : Group(stage),
      track_(add<Rect>({.width = 76, .height = 40, .cornerRadius = 20})),
      knob_(add<Rect>({.width = 34, .height = 34, .cornerRadius = 17})) {
  name = "switch";
  moveTo(options.x, options.y);
  setOn(options.isOn);
  setOnTap([this, onChange = options.onChange] {
    setOn(!isOn_, 120ms);
    onChange(isOn_);
  });
}

void Switch::setOn(bool isOn, Duration time) {
  isOn_ = isOn;
  track_.setFillColor(isOn ? Color::rgb(52, 199, 120) : Color(0.4));
  const double place = isOn ? 18 : -18;
  // A slide still under way would carry the knob off its new place.
  knob_.cancelAnimations();
  if (time > 0ms) {
    knob_.animate({.x = place, .time = time, .easing = outQuad});
  } else {
    knob_.x = place;
  }
}

}  // namespace zq
