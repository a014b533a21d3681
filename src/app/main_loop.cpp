#include "app/main_loop.hpp"

#include <cstdio>

#include "app/app.hpp"
#include "config/settings.hpp"
#include "core/error.hpp"
#include "platform/display/window.hpp"
#include "scene/game.hpp"

namespace zq {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Duration FRAME_TIME = 16ms;

/// How long nothing will happen unless the player does something or a reply arrives.
std::optional<Duration> idleTime(const Device& device, Duration sinceFrame) {
  const auto untilTimer = device.scheduler.untilNextTimer();
  if (device.scheduler.wantsFrames() && !device.system.isSuspended()) {
    return std::min(untilTimer.value_or(FRAME_TIME), FRAME_TIME) - sinceFrame;
  }
  return untilTimer ? std::optional(*untilTimer - sinceFrame) : std::nullopt;
}

/// Sleeps until input, the next timer or news of a transfer.
void waitForNews(Window& window, Device& device, std::optional<Duration> limit) {
  const bool isWaitingForReplies = device.http.isBusy() && (!limit || *limit > 0ms);
  if (isWaitingForReplies) {
    device.http.startWatching(&Window::wakeUp);
  }
  window.waitForInput(limit);
  if (isWaitingForReplies) {
    device.http.stopWatching();
  }
}

/// One line for each turn of the loop, in tab-separated columns: when it began on the system's
/// steady clock, the scene, the microseconds that passing time, input and drawing took, and whether
/// a frame was drawn.
class FrameLog {
public:
  explicit FrameLog(const std::optional<Path>& file)
      : file_(file ? std::fopen(file->c_str(), "w") : nullptr, &std::fclose) {
    require(!file || file_, "cannot write the frame log");
  }

  /// Notes when the next part of the turn begins.
  void mark() {
    if (file_) {
      marks_.push_back(SteadyClock::now());
    }
  }

  void write(const App& app, bool isDrawn) {
    if (!file_) {
      return;
    }
    mark();
    const Game* game = app.game();
    const std::string& scene = game ? game->scenes.currentId() : NO_SCENE;
    const auto micros = [](auto duration) {
      return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    };
    fmt::print(file_.get(), "{}\t{}", micros(marks_[0].time_since_epoch()),
               scene.empty() ? NO_SCENE : scene);
    for (size_t i = 1; i < marks_.size(); ++i) {
      fmt::print(file_.get(), "\t{}", micros(marks_[i] - marks_[i - 1]));
    }
    fmt::print(file_.get(), "\t{}\n", isDrawn ? 1 : 0);
    std::fflush(file_.get());
    marks_.clear();
  }

private:
  static inline const std::string NO_SCENE = "-";
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file_;
  std::vector<SteadyClock::time_point> marks_;
};

}  // namespace

void runInWindow(App& app, const LoopOptions& options) {
  Device& device = app.device;
  FrameLog frames(options.frameLog);
  Window window(device.stage, APP_TITLE, options.windowSize);
  Scope scope(device.scheduler);
  window.minimized.connect(scope, [&] { device.system.suspend(); });
  window.restored.connect(scope, [&] { device.system.resume(); });
  window.closeRequested.connect(scope, [&] { device.system.requestExit(); });
  app.start();

  auto frameStart = SteadyClock::now();
  const auto sinceFrame = [&] {
    return std::chrono::floor<Duration>(SteadyClock::now() - frameStart);
  };
  while (!device.system.isExitRequested()) {
    // Time passes before input arrives, so that what a tap starts does not inherit the sleep.
    const Duration elapsed = sinceFrame();
    frameStart += elapsed;
    frames.mark();
    app.advance(elapsed);
    frames.mark();
    window.dispatchInput();
    frames.mark();
    frames.write(app, window.present());
    if (!device.system.isExitRequested()) {
      waitForNews(window, device, idleTime(device, sinceFrame()));
    }
  }
}

}  // namespace zq
