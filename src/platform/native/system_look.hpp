// The plain look of what belongs to the device rather than to the game.
#pragma once

#include "platform/display/group.hpp"
#include "platform/text/text.hpp"

namespace zq {

inline constexpr Color SYSTEM_PAPER = Color::rgb(246, 246, 250);
inline constexpr Color SYSTEM_INK = Color::rgb(28, 28, 40);
inline constexpr Color SYSTEM_RULE = Color::rgb(200, 200, 210);
inline constexpr Color SYSTEM_LINK = Color::rgb(10, 110, 230);

/// A label that takes the taps on the whole box.
Group& addSystemButton(Group& parent, const std::string& label, const Box& box, Callback<> onTap,
                       Color color = SYSTEM_LINK);

}  // namespace zq
