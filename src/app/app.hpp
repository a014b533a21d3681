// One run of the game, from launch to exit. It needs no window.
#pragma once

#include <memory>

#include "core/file_fault.hpp"
#include "core/folder_lock.hpp"
#include "util/device.hpp"

namespace zq {

class Bootstrap;
class Game;
class Init;
class LocalServer;
namespace server {
struct ServerOptions;
}

struct ServerAddresses {
  std::string game;
  std::string resources;
};

struct AppOptions {
  DeviceOptions device;
  /// An address that the game was started to handle.
  std::string launchUrl;
  /// A local server that is running already. Without one the app starts its own.
  std::optional<ServerAddresses> localServer;
};

/// The local server's data folder, locked before the game's folder is touched, or why it cannot be.
struct ServerFolder {
  std::unique_ptr<FolderLock> lock;
  std::optional<FileFault> fault;
};

/// Owns its data folder for its whole life: a second app on the same folder, or an app whose local
/// server's folder another server holds, throws `FolderInUse` before anything of the folder is read
/// or written.
class App {
  FolderLock folderLock_;
  ServerFolder serverFolder_;

public:
  App(const AppOptions& options, const Clock& clock);
  ~App();

  /// The entry: installs the patches, then makes the game.
  void start();
  /// Lets time pass and delivers what is due.
  void advance(Duration elapsed);
  /// The run's last moment, once: the exit listeners save what they hold. After it nothing is
  /// left that the process must still write, so a program may end at once.
  void end();

  /// Null until the patches are installed.
  Game* game() const { return game_.get(); }

  Device device;

private:
  ServerAddresses startLocalServer();
  std::unique_ptr<LocalServer> makeLocalServer();
  std::unique_ptr<LocalServer> makeLocalServer(const server::ServerOptions& options);
  void applySettingsModule();
  void startGame();

  std::unique_ptr<LocalServer> server_;
  ServerAddresses localServer_;
  std::string launchUrl_;
  bool isPatched_ = false;
  bool isEnded_ = false;
  Scope scope_;
  std::unique_ptr<Bootstrap> bootstrap_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Init> init_;
};

}  // namespace zq
