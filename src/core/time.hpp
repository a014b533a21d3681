// The units of time.
#pragma once

#include <chrono>

namespace zq {

using namespace std::chrono_literals;

/// A span of game time: timers, transitions and time-outs.
using Duration = std::chrono::milliseconds;
using Seconds = std::chrono::seconds;
/// A moment on the wall clock.
using Time = std::chrono::sys_seconds;

constexpr double toSeconds(Duration duration) {
  return std::chrono::duration<double>(duration).count();
}

constexpr long toUnixTime(Time time) {
  return time.time_since_epoch().count();
}

constexpr Time fromUnixTime(long seconds) {
  return Time{Seconds{seconds}};
}

}  // namespace zq
