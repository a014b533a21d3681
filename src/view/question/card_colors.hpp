// The colours of the question levels.
#pragma once

#include <algorithm>

#include "core/geometry.hpp"

namespace zq {

// `card` colours the card and the tail of its balloon, `balloon` the balloon's body.
struct LevelColors {
  Color card;
  Color balloon;
};

inline LevelColors colorsOfLevel(int level) {
  constexpr LevelColors COLORS[] = {{Color::rgb(52, 255, 227), Color::rgb(20, 107, 97)},
                                    {Color::rgb(193, 255, 69), Color::rgb(100, 100, 26)},
                                    {Color::rgb(251, 4, 102), Color::rgb(145, 10, 32)}};
  // Levels outside 1 to 3 take the nearest pair: 0 gives the first, 7 the third.
  return COLORS[std::clamp(level, 1, 3) - 1];
}

}  // namespace zq
