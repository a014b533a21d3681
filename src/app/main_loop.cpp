#include "app/main_loop.hpp"

#include "app/app.hpp"
#include "config/settings.hpp"
#include "platform/display/window.hpp"

namespace zq {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Duration FRAME_TIME = 16ms;
constexpr Duration REPLY_POLL = 4ms;

/// How long nothing will happen unless the player does something.
std::optional<Duration> idleTime(const Device& device, Duration sinceFrame) {
  if (device.http.isBusy()) {
    return REPLY_POLL;
  }
  const auto untilTimer = device.scheduler.untilNextTimer();
  if (device.scheduler.wantsFrames() && !device.system.isSuspended()) {
    return std::min(untilTimer.value_or(FRAME_TIME), FRAME_TIME) - sinceFrame;
  }
  return untilTimer ? std::optional(*untilTimer - sinceFrame) : std::nullopt;
}

}  // namespace

void runInWindow(App& app, Size windowSize) {
  Device& device = app.device;
  Window window(device.stage, APP_TITLE, windowSize);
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
    app.advance(elapsed);
    window.dispatchInput();
    window.present();
    if (!device.system.isExitRequested()) {
      window.waitForInput(idleTime(device, sinceFrame()));
    }
  }
}

}  // namespace zq
