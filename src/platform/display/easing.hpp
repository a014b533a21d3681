// The curves of transitions: each maps the time that has passed, 0 to 1, to the way covered.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zq {

using Easing = double (*)(double);

inline double linear(double t) {
  return t;
}
inline double inQuad(double t) {
  return t * t;
}
inline double outQuad(double t) {
  return 1 - inQuad(1 - t);
}
inline double inOutQuad(double t) {
  return t < 0.5 ? inQuad(2 * t) / 2 : 0.5 + outQuad(2 * t - 1) / 2;
}
inline double inCubic(double t) {
  return t * t * t;
}
inline double outCubic(double t) {
  return 1 - inCubic(1 - t);
}
inline double inOutCubic(double t) {
  return t < 0.5 ? inCubic(2 * t) / 2 : 0.5 + outCubic(2 * t - 1) / 2;
}
inline double outSine(double t) {
  return std::sin(t * std::numbers::pi / 2);
}
inline double inSine(double t) {
  return 1 - outSine(1 - t);
}
inline double inOutSine(double t) {
  return (1 - std::cos(t * std::numbers::pi)) / 2;
}
inline double inExpo(double t) {
  return t == 0 ? 0 : std::exp2(10 * (t - 1));
}
inline double outExpo(double t) {
  return 1 - inExpo(1 - t);
}
/// Draws back before it starts.
inline double inBack(double t) {
  return t * t * (2.70158 * t - 1.70158);
}
/// Overshoots before it settles.
inline double outBack(double t) {
  return 1 - inBack(1 - t);
}
/// Drops onto the target and rebounds three times.
inline double outBounce(double t) {
  const auto arc = [t](double middle, double low) { return std::pow(2.75 * t - middle, 2) + low; };
  return std::min({arc(0, 0), arc(1.5, 0.75), arc(2.25, 0.9375), arc(2.625, 0.984375)});
}
/// Reaches the target at half time and ends where it began.
inline double thereAndBack(double t) {
  return 1 - std::abs(2 * t - 1);
}

}  // namespace zq
