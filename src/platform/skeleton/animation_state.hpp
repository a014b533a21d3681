// The track that plays a skeleton's animations one after another.
#pragma once

#include <deque>

#include "core/callback.hpp"
#include "platform/skeleton/skeleton.hpp"

namespace zq {

/// An animation on the track.
struct TrackEntry {
  const std::string& name() const { return animation->name; }

  const SkeletonAnimation* animation = nullptr;
  bool loop = false;
  /// Seconds since it started.
  double time = 0;
};

/// Plays one animation at a time and fades each into the next. The animations must outlive it.
///
/// Callbacks come in the order of what happened, never inside one another, and may set, queue and
/// clear. One `update` reports each event and the completion of an animation at most once, however
/// many laps it covers.
class AnimationState {
public:
  explicit AnimationState(double mixSeconds) : mixSeconds_(mixSeconds) {}

  /// Starts the animation now and forgets what was queued.
  void set(const SkeletonAnimation& animation, bool loop);
  /// Starts it when the one before it has ended or finished its lap; at once on an empty track.
  void queue(const SkeletonAnimation& animation, bool loop);
  /// Empties the track. What has happened but is not yet reported never will be.
  void clear();

  /// Null on an empty track. An animation that has completed stays, holding its last pose.
  const TrackEntry* current() const { return playing_.empty() ? nullptr : &playing_.back(); }

  void update(double seconds);
  /// Poses the skeleton; an empty track gives the setup pose.
  void apply(Skeleton& skeleton);

  Callback<const TrackEntry&> onStart;
  /// At the end of the animation, and of each lap.
  Callback<const TrackEntry&> onComplete;
  /// When it is replaced or cleared.
  Callback<const TrackEntry&> onEnd;
  Callback<const TrackEntry&, const SkeletonAnimation::Event&> onEvent;

private:
  struct Playing : TrackEntry {
    /// Seconds into the current lap; all of it when an animation that does not loop is over.
    double position = 0;
    /// The first event that has not fired in this lap.
    size_t nextEvent = 0;
  };

  struct Notice {
    enum class Kind { start, event, complete, end };

    Kind kind;
    TrackEntry entry;
    const SkeletonAnimation::Event* event = nullptr;
  };

  void start(const TrackEntry& entry);
  void advance(double seconds, bool mayLoop);
  void fireEvents(Playing& entry, double until);
  void deliver();

  double mixSeconds_;
  /// The current animation comes last, after those that are still fading out.
  std::vector<Playing> playing_;
  std::deque<TrackEntry> queued_;
  std::deque<Notice> notices_;
  bool isDelivering_ = false;
  SkeletonPose incoming_;
};

}  // namespace zq
