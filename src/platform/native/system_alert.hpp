// A message of the system's own, for when the game cannot start and so has no screen to show it on.
#pragma once

#include <string>

#include "platform/text/fonts.hpp"

namespace zq {

/// Shows the title and the message in a small window of its own, in the given fonts, until the
/// player closes it, taps its button labelled `closeLabel` or presses Enter or Escape. False where
/// no window can be seen, as without a display or with the offscreen driver; then it returns at
/// once.
bool showSystemAlert(const FontFiles& fonts, const std::string& title, const std::string& message,
                     const std::string& closeLabel);

}  // namespace zq
