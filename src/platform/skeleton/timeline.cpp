#include "platform/skeleton/timeline.hpp"

namespace zq {
namespace {

/// One coordinate of a cubic Bézier curve that runs from 0 to 1.
constexpr double bezier(double first, double second, double t) {
  const double rest = 1 - t;
  return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

double bezierProgress(Vec2 first, Vec2 second, double time) {
  // x never falls along the curve, so halving closes in on the time. A straight line across what
  // is left is exact at both keys and far finer than a pixel between them.
  double low = 0;
  double high = 1;
  for (int i = 0; i < 8; ++i) {
    const double middle = (low + high) / 2;
    (bezier(first.x, second.x, middle) <= time ? low : high) = middle;
  }
  const double from = bezier(first.x, second.x, low);
  const double to = bezier(first.x, second.x, high);
  return bezier(first.y, second.y, blend(low, high, (time - from) / (to - from)));
}

}  // namespace

double KeyCurve::progress(double time) const {
  switch (kind) {
    case Kind::stepped:
      return 0;
    case Kind::bezier:
      return bezierProgress(first, second, time);
    case Kind::linear:
      break;
  }
  return time;
}

}  // namespace zq
