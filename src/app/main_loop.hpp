// The loop that runs the game in a window.
#pragma once

#include "core/geometry.hpp"

namespace zq {

/// Starts the app and returns when the player has quit. While nothing moves it draws nothing and
/// sleeps until the next input or timer.
void runInWindow(class App& app, Size windowSize);

}  // namespace zq
