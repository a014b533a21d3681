/*
 * Draws from one 64-bit state, so the seed and the order of calls fix the sequence. Forced values
 * go first in between() and leave that state untouched.
 */
#include "core/random.hpp"

#include <algorithm>

#include "core/error.hpp"

namespace zq {

int Random::between(int low, int high) {
  require(low <= high, "乱数の範囲が空です");
  if (!forced_.empty()) {
    const int value = forced_.front();
    forced_.pop_front();
    return std::clamp(value, low, high);
  }
  // Counted in 64 bits, as the full int range has 2^32 values.
  const std::uint64_t count = std::int64_t{high} - low + 1;
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double low, double high) {
  // The top 53 bits fit a double exactly.
  return low + (high - low) * (next() >> 11) * 0x1p-53;
}

// SplitMix64: unlike the standard distributions, it gives the same numbers on every system.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace zq
