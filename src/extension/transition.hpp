// Two endless animations. Cancelling the tag or the target's transitions ends them.
#pragma once

#include "platform/display/display_object.hpp"

namespace zq {

struct FadeInOut {
  double minAlpha = 0;
  double maxAlpha = 1;
  /// One fade in and one fade out together.
  Duration time = 200ms;
  Duration delay{};
  Easing easing = linear;
  std::string tag;
  Callback<> onStart;
};

/// Blinks. A fully opaque target fades out first, any other fades in first.
void fadeInOut(DisplayObject& target, const FadeInOut& options);

/// Goes to `there` and back to the whole state that the target has now, `there.time` each way.
void loop(DisplayObject& target, Transition there);

}  // namespace zq
