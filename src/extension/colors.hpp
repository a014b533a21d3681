// The game's named colours.
#pragma once

#include "core/geometry.hpp"

namespace zq::colors {

inline constexpr Color red = Color::rgb(255, 0, 0);
inline constexpr Color orange = Color::rgb(221, 72, 39);
inline constexpr Color white = Color::rgb(255, 255, 255);
inline constexpr Color blue = Color::rgb(0, 217, 211);
inline constexpr Color lightBlue = Color::rgb(0, 228, 255);
inline constexpr Color pink = Color::rgb(238, 18, 224);
inline constexpr Color yellow = Color::rgb(255, 255, 2);
inline constexpr Color gray = Color::rgb(100, 100, 100);
inline constexpr Color purple = Color::rgb(232, 0, 228);
inline constexpr Color green = Color::rgb(90, 255, 0);
inline constexpr Color neonGreen = Color::rgb(70, 242, 234);
inline constexpr Color neonRed = Color::rgb(247, 12, 58);
inline constexpr Color neonYellow = Color::rgb(214, 215, 70);
inline constexpr Color neonDarkRed = Color::rgb(128, 0, 0);
/// Red for words on the night blue, where neon red is too dark to read.
inline constexpr Color neonRedText = Color::rgb(255, 84, 112);

}  // namespace zq::colors
