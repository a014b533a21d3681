// A message of the system's own, for when the game cannot start and so has no window to draw in.
#pragma once

#include <string>

namespace zq {

/// Waits until the player has closed it. False where no window can open, as without a display.
bool showSystemAlert(const std::string& title, const std::string& message);

}  // namespace zq
