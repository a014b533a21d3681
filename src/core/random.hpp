// Chance.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace zq {

/// The game's dice: the same seed gives the same game. Not for secrets.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high);
  /// A chance roll, 1 to 100.
  int roll() { return between(1, 100); }
  /// From `low` up to but not including `high`.
  double real(double low = 0, double high = 1);

  /// One element of a list that is not empty.
  template <class List>
  auto& pick(List& list) {
    return *std::next(std::begin(list), between(1, static_cast<int>(std::size(list))) - 1);
  }

  /// A copy of the list in random order.
  template <class List>
  [[nodiscard]] List shuffle(List list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = count; i >= 1; --i) {
      std::swap(list[i - 1], list[between(1, count) - 1]);
    }
    return list;
  }

  /// Decides the next whole numbers, each held within the range that is asked for.
  void force(std::initializer_list<int> values) { forced_.insert(forced_.end(), values); }

private:
  std::uint64_t next();

  std::uint64_t state_;
  std::deque<int> forced_;
};

}  // namespace zq
