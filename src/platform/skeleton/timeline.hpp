// Key frames and the curves between them.
#pragma once

#include <algorithm>
#include <vector>

#include "core/geometry.hpp"

namespace zq {

/// How a value travels from one key frame to the next.
struct KeyCurve {
  enum class Kind { linear, stepped, bezier };

  /// The share of the way that is done after a share of the time, both from 0 to 1.
  double progress(double time) const;

  Kind kind = Kind::linear;
  /// The inner control points of a Bézier curve from (0, 0) to (1, 1).
  Vec2 first;
  Vec2 second;
};

constexpr double blend(double from, double to, double share) {
  return from + (to - from) * share;
}

constexpr Vec2 blend(Vec2 from, Vec2 to, double share) {
  return from + (to - from) * share;
}

constexpr Color blend(const Color& from, const Color& to, double share) {
  return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share),
          blend(from.a, to.a, share)};
}

/// One property of one bone or slot over time: at least one key, in the order of their times.
template <class Value>
struct Timeline {
  struct Keyframe {
    double time = 0;
    Value value{};
    KeyCurve curve;
  };

  /// The last key at or before the time; null before the first.
  const Keyframe* keyAt(double time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
  }

  /// The first key holds before its time and the last one after it.
  Value valueAt(double time) const {
    const Keyframe* key = keyAt(time);
    if (!key || key == &keys.back()) {
      return key ? key->value : keys.front().value;
    }
    const Keyframe& next = *std::next(key);
    const double share = (time - key->time) / (next.time - key->time);
    return blend(key->value, next.value, key->curve.progress(share));
  }

  /// The index of the bone or slot.
  size_t target = 0;
  std::vector<Keyframe> keys;
};

}  // namespace zq
