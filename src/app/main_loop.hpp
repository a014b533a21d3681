// The loop that runs the game in a window.
#pragma once

#include <optional>

#include "core/files.hpp"
#include "core/geometry.hpp"

namespace zq {

struct LoopOptions {
  Size windowSize{1280, 720};
  /// Where to write what each turn of the loop cost, for measuring.
  std::optional<Path> frameLog;
};

/// Starts the app and returns when the player has quit. While nothing moves it draws nothing and
/// sleeps until the next input, timer or reply.
void runInWindow(class App& app, const LoopOptions& options);

}  // namespace zq
