#include "app/app.hpp"

#include "app/init.hpp"
#include "scene/game.hpp"

namespace zq {

App::App(const AppOptions& options, const Clock& clock)
    : device(options.device, clock), launchUrl_(options.launchUrl), scope_(device.scheduler) {
  device.system.suspended.connect(scope_, [this] { device.audio.setMuted(true); });
  device.system.resumed.connect(scope_, [this] { device.audio.setMuted(false); });
}

App::~App() {
  device.scheduler.protect([this] { device.system.exiting.emit(); });
  device.scheduler.onUnhandledError = {};
}

void App::start() {
  startGame();
}

void App::startGame() {
  game_ = std::make_unique<Game>(device);
  init_ = std::make_unique<Init>(*game_);
}

void App::advance(Duration elapsed) {
  device.scheduler.advance(elapsed);
  device.stage.endFrame();
}

}  // namespace zq
