/*
 * Keeps the running animations in one list, the current one last and those fading out before it.
 * `update` moves their clocks and starts what is queued, while `apply` only reads the list and
 * lays the poses over one another. Starts, ends, events and completions are first recorded as
 * notices; `set`, `update` and `clear` hand them to the callbacks as their last step, when the
 * lists are consistent again, so a callback may change the track.
 */
#include "platform/skeleton/animation_state.hpp"

#include <span>

namespace zq {

void AnimationState::set(const SkeletonAnimation& animation, bool loop) {
  queued_.clear();
  start({&animation, loop});
  deliver();
}

void AnimationState::queue(const SkeletonAnimation& animation, bool loop) {
  if (playing_.empty()) {
    set(animation, loop);
  } else {
    queued_.push_back({&animation, loop});
  }
}

void AnimationState::clear() {
  notices_.clear();
  if (const TrackEntry* entry = current()) {
    notices_.push_back({Notice::Kind::end, *entry});
  }
  playing_.clear();
  queued_.clear();
  deliver();
}

void AnimationState::update(double seconds) {
  if (playing_.empty()) {
    return;
  }
  // Each queued entry starts at the exact moment its predecessor ends. With 0.3 s left and an
  // update of 0.5 s, the current one gets 0.3 and the next one 0.2. A finished animation has no
  // time left, so its successor starts at once.
  while (!queued_.empty()) {
    const double rest = playing_.back().animation->duration - playing_.back().position;
    if (seconds < rest) {
      break;
    }
    // Without looping the position stays at the end, so the lap is not wrapped before the
    // successor takes over.
    advance(rest, false);
    seconds -= rest;
    // `start` takes a reference to the front entry, so the entry may be removed only afterwards.
    start(queued_.front());
    queued_.pop_front();
  }
  advance(seconds, true);
  deliver();
}

void AnimationState::apply(Skeleton& skeleton) {
  skeleton.setToSetupPose();
  if (playing_.empty()) {
    return;
  }
  playing_.front().animation->apply(skeleton.pose, playing_.front().position);
  // Animations build on the setup pose, so each later one is posed separately and then blended in.
  // With a mix of 0.2 s, one that has run for 0.05 s counts for a quarter.
  for (const Playing& entry : std::span(playing_).subspan(1)) {
    incoming_ = skeleton.data().setupPose;
    entry.animation->apply(incoming_, entry.position);
    skeleton.pose.blendTowards(incoming_, entry.time / mixSeconds_);
  }
}

void AnimationState::start(const TrackEntry& entry) {
  if (const TrackEntry* replaced = current()) {
    notices_.push_back({Notice::Kind::end, *replaced});
    // One that never ran was never seen, so there is nothing to fade out.
    if (replaced->time == 0) {
      playing_.pop_back();
    }
  }
  // Without a mix time the list holds a single entry, so `apply` never divides by zero.
  if (mixSeconds_ <= 0) {
    playing_.clear();
  }
  playing_.push_back({entry});
  notices_.push_back({Notice::Kind::start, entry});
}

void AnimationState::advance(double seconds, bool mayLoop) {
  for (Playing& entry : playing_) {
    const double duration = entry.animation->duration;
    const bool isCurrent = &entry == &playing_.back();
    const bool loops = entry.loop && (mayLoop || !isCurrent);
    const double rest = duration - entry.position;
    const bool reachesEnd = seconds >= rest;

    entry.time += seconds;
    entry.position = reachesEnd ? duration : entry.position + seconds;
    if (isCurrent) {
      fireEvents(entry, entry.position);
      // An animation already held at its end has no rest, so it does not complete again.
      if (reachesEnd && rest > 0) {
        notices_.push_back({Notice::Kind::complete, entry});
      }
    }
    if (reachesEnd && loops) {
      // With a duration of 2, a position of 1.5 and a step of 5, the rest is 0.5 and the new
      // position 4.5 mod 2 = 0.5. Events before that point are reported by the next advance.
      entry.position = std::fmod(seconds - rest, duration);
      entry.nextEvent = 0;
    }
  }
  // Whatever lies under an animation that has faded in completely is out of sight.
  while (playing_.size() > 1 && playing_[1].time >= mixSeconds_) {
    playing_.erase(playing_.begin());
  }
}

void AnimationState::fireEvents(Playing& entry, double until) {
  const auto& events = entry.animation->events;
  while (entry.nextEvent < events.size() && events[entry.nextEvent].time <= until) {
    notices_.push_back({Notice::Kind::event, entry, &events[entry.nextEvent++]});
  }
}

void AnimationState::deliver() {
  // A callback that changes the track comes back here; its notices stay in the list for the outer
  // loop.
  if (std::exchange(isDelivering_, true)) {
    return;
  }
  // A callback that throws must not silence the track for good.
  struct Done {
    ~Done() { isDelivering = false; }
    bool& isDelivering;
  } done{isDelivering_};

  while (!notices_.empty()) {
    // The notice is copied and removed first, because the callback may clear the list.
    const Notice notice = notices_.front();
    notices_.pop_front();
    switch (notice.kind) {
      case Notice::Kind::start:
        onStart(notice.entry);
        break;
      case Notice::Kind::event:
        onEvent(notice.entry, *notice.event);
        break;
      case Notice::Kind::complete:
        onComplete(notice.entry);
        break;
      case Notice::Kind::end:
        onEnd(notice.entry);
        break;
    }
  }
}

}  // namespace zq
