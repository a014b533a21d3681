/*
 * Carries a display object's values from where they stand to their targets as advance adds time.
 * The clock starts at minus the delay, so nothing is touched until it reaches zero; the tracks
 * then point straight into the target, which must outlive them. When advance returns true, calling
 * complete is left to the caller.
 */
#include "platform/display/transition.hpp"

#include "platform/display/display_object.hpp"

namespace zq {

RunningTransition::RunningTransition(DisplayObject& target, Transition transition)
    : target_(target), transition_(std::move(transition)), elapsed_(-transition_.delay) {}

void RunningTransition::start() {
  isStarted_ = true;
  // Values that onStart sets on the target become the start values.
  transition_.onStart();
  const auto track = [this](double& value, std::optional<double> to) {
    if (to) {
      tracks_.push_back({&value, value, *to});
    }
  };
  track(target_.x, transition_.x);
  track(target_.y, transition_.y);
  track(target_.alpha, transition_.alpha);
  track(target_.xScale, transition_.xScale ? transition_.xScale : transition_.scale);
  track(target_.yScale, transition_.yScale ? transition_.yScale : transition_.scale);
  track(target_.rotation, transition_.rotation);
}

bool RunningTransition::advance(Duration elapsed) {
  elapsed_ += elapsed;
  if (elapsed_ < 0ms) {
    return false;
  }
  if (!isStarted_) {
    start();
  }

  const Duration time = std::max(transition_.time, 1ms);
  const auto runs = transition_.repeat == Repeat::never ? 1 : transition_.iterations;
  const bool isOver = runs && elapsed_ >= time * *runs;
  const long run = isOver ? *runs - 1 : elapsed_ / time;
  double progress = isOver ? 1 : toSeconds(elapsed_ % time) / toSeconds(time);
  progress = transition_.easing(progress);
  // With 500ms runs, linear easing and pingPong, 700ms is run 1 at 0.4, turned to 0.6.
  if (transition_.repeat == Repeat::pingPong && run % 2 == 1) {
    progress = 1 - progress;
  }

  for (const Track& track : tracks_) {
    *track.value = std::lerp(track.from, track.to, progress);
  }
  transition_.onUpdate(progress);
  return isOver;
}

}  // namespace zq
