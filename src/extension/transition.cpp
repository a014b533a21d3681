/*
 * Builds endless back-and-forth animations from two transitions that start each other on
 * completion. An optional delay runs first as a transition of its own. The target is held by
 * reference throughout.
 */
#include "extension/transition.hpp"

namespace zq {
namespace {

// Each completion calls this again with the legs swapped, so it goes there, back, there, until the
// running transition is cancelled.
void alternate(DisplayObject& target, Transition leg, const Transition& nextLeg) {
  leg.onComplete = [&target, leg, nextLeg] { alternate(target, nextLeg, leg); };
  target.animate(std::move(leg));
}

/// The wait is a transition with the same tag, so cancelling also stops a start still to come.
void startAfter(DisplayObject& target, Duration delay, const std::string& tag, Callback<> start) {
  if (delay > 0ms) {
    target.animate({.time = delay, .tag = tag, .onComplete = start});
  } else {
    start();
  }
}

}  // namespace

void fadeInOut(DisplayObject& target, const FadeInOut& options) {
  const auto fadeTo = [&](double alpha) {
    // Each leg takes half the time: with 1000ms, 500ms in and 500ms out.
    return Transition{
        .alpha = alpha, .time = options.time / 2, .easing = options.easing, .tag = options.tag};
  };
  startAfter(target, options.delay, options.tag,
             [&target, onStart = options.onStart, in = fadeTo(options.maxAlpha),
              out = fadeTo(options.minAlpha)] {
               onStart();
               // A target already at full alpha fades out first, as fading in would show no
               // change. This is read after the delay and onStart, which may alter it.
               const bool isOpaque = target.alpha == 1;
               alternate(target, isOpaque ? out : in, isOpaque ? in : out);
             });
}

void loop(DisplayObject& target, Transition there) {
  // Taken before the delay, so the way back leads to the state at the time of the call.
  const Transition back{.x = target.x,
                        .y = target.y,
                        .alpha = target.alpha,
                        .xScale = target.xScale,
                        .yScale = target.yScale,
                        .rotation = target.rotation,
                        .time = there.time,
                        .easing = there.easing,
                        .tag = there.tag};
  // Moved out of the leg, or every repetition would wait and call onStart again.
  const Duration delay = std::exchange(there.delay, {});
  const Callback<> onStart = std::exchange(there.onStart, {});
  startAfter(target, delay, there.tag, [&target, there, back, onStart] {
    onStart();
    alternate(target, there, back);
  });
}

}  // namespace zq
