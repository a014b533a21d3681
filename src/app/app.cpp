#include "app/app.hpp"

#include "app/bootstrap.hpp"
#include "app/init.hpp"
#include "core/log.hpp"
#include "scene/game.hpp"
#include "server/local_server.hpp"

namespace zq {
namespace {

Path serverFolderOf(const Path& dataDir) {
  return dataDir / "server";
}

/// Taken whenever the game may run its own server: whether it does is only known from the settings
/// that the game's folder holds.
ServerFolder holdServerFolder(const AppOptions& options) {
  const Path folder = serverFolderOf(options.device.dataDir);
  std::error_code ignored;
  // A folder not made yet is held by no server, and is made only by a server that will use it.
  if (options.localServer ||
      !std::filesystem::exists(std::filesystem::symlink_status(folder, ignored))) {
    return {};
  }
  try {
    return {std::make_unique<FolderLock>(folder), std::nullopt};
  } catch (const UnopenedFile& error) {
    return {nullptr, error.fault()};
  }
}

}  // namespace

App::App(const AppOptions& options, const Clock& clock)
    : folderLock_(options.device.dataDir),
      serverFolder_(holdServerFolder(options)),
      device(options.device, clock),
      launchUrl_(options.launchUrl),
      scope_(device.scheduler) {
  if (options.localServer) {
    localServer_ = *options.localServer;
  } else if (device.settings.isSimulator || !device.settings.namesBothServers()) {
    localServer_ = startLocalServer();
  } else {
    serverFolder_ = {};
  }
  device.settings.useLocalServer(localServer_.game, localServer_.resources);
  device.system.suspended.connect(scope_, [this] { device.audio.setMuted(true); });
  device.system.resumed.connect(scope_, [this] { device.audio.setMuted(false); });
}

App::~App() {
  end();
  device.scheduler.onUnhandledError = {};
}

void App::end() {
  if (!std::exchange(isEnded_, true)) {
    device.scheduler.protect([this] { device.system.exiting.emit(); });
    if (server_) {
      server_->checkpoint();
    }
  }
}

ServerAddresses App::startLocalServer() {
  try {
    if (serverFolder_.fault) {
      throw UnopenedFile(*serverFolder_.fault);
    }
    server_ = makeLocalServer();
    return {server_->url(), server_->resourceUrl()};
  } catch (const UnopenedFile& error) {
    // The file is left as it is, and the next start tries it again.
    log::warn("the local server's data cannot be opened, so the game plays without its server:",
              error.fault().file.string(), error.fault().reason);
    serverFolder_.fault = error.fault();
    // No connection is taken on port 0: each call fails at once, as with no network.
    constexpr char NO_SERVER[] = "http://127.0.0.1:0";
    return {NO_SERVER, NO_SERVER};
  }
}

std::unique_ptr<LocalServer> App::makeLocalServer() {
  const server::ServerOptions onFreePorts{
      .dataDir = serverFolderOf(device.options.dataDir),
      .resourceDir = device.options.resourceDir,
      .secrets = server::Secrets::load(device.options.settingsFile)};
  if (device.settings.isSimulator) {
    // The simulator looks for the developer's own server. Stand in for it when it is not running.
    server::ServerOptions onUsualPorts = onFreePorts;
    onUsualPorts.port = server::USUAL_PORT;
    onUsualPorts.resourcePort = server::USUAL_RESOURCE_PORT;
    try {
      return makeLocalServer(onUsualPorts);
    } catch (const UnopenedFile&) {
      throw;
    } catch (const FolderInUse&) {
      throw;
    } catch (const Error& error) {
      log::print("using the developer's server:", error.what());
    }
  }
  return makeLocalServer(onFreePorts);
}

std::unique_ptr<LocalServer> App::makeLocalServer(const server::ServerOptions& options) {
  if (serverFolder_.lock) {
    return std::make_unique<LocalServer>(device.clock, options, *serverFolder_.lock);
  }
  return std::make_unique<LocalServer>(device.clock, options);
}

void App::start() {
  if (device.settings.isSimulator && !device.settings.isForcePatcherEnabled) {
    launchUrl_.clear();
    startGame();
  } else {
    bootstrap_ = std::make_unique<Bootstrap>(device, [this] { isPatched_ = true; });
  }
}

void App::applySettingsModule() {
  if (!device.files.fileExists(Settings::MODULE)) {
    return;
  }
  try {
    device.settings = Settings::load({.documents = device.documents,
                                      .file = device.options.settingsFile,
                                      .isSimulator = device.options.isSimulator,
                                      .module = device.files.loadJson(Settings::MODULE)});
    device.settings.useLocalServer(localServer_.game, localServer_.resources);
  } catch (const JsonError& error) {
    log::warn(error.what());
  }
}

void App::startGame() {
  game_ = std::make_unique<Game>(device);
  init_ = std::make_unique<Init>(*game_, launchUrl_, serverFolder_.fault);
}

void App::advance(Duration elapsed) {
  // The game clock follows the wall clock without a cap, so after a long frame the bytes that came
  // meanwhile must count before any time-out fires.
  device.http.takeArrived(device.scheduler.now() + elapsed);
  device.scheduler.advance(elapsed);
  device.http.poll();
  if (bootstrap_ && isPatched_) {
    bootstrap_.reset();
    applySettingsModule();
    startGame();
  }
  device.stage.endFrame();
}

}  // namespace zq
