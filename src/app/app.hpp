// One run of the game, from launch to exit. It needs no window.
#pragma once

#include <memory>

#include "util/device.hpp"

namespace zq {

class Game;
class Init;

struct AppOptions {
  DeviceOptions device;
  /// An address that the game was started to handle.
  std::string launchUrl;
};

class App {
public:
  App(const AppOptions& options, const Clock& clock);
  ~App();

  /// The entry: installs the patches, then makes the game.
  void start();
  /// Lets time pass and delivers what is due.
  void advance(Duration elapsed);

  /// Null until the patches are installed.
  Game* game() const { return game_.get(); }

  Device device;

private:
  void startGame();

  std::string launchUrl_;
  Scope scope_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Init> init_;
};

}  // namespace zq
