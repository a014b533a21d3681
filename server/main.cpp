// zq-server: the local server on its own, until it is interrupted.
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/clock.hpp"
#include "core/files.hpp"
#include "server/local_server.hpp"

// Ends with 0 after a stop signal, and with 1 when an exception keeps the server from starting.
int main(int argc, char** argv) {
  zq::server::ServerOptions options{.dataDir = zq::userDataFolder("zq-server"),
                                    .port = zq::server::USUAL_PORT,
                                    .resourcePort = zq::server::USUAL_RESOURCE_PORT};
  std::optional<zq::Path> settingsFile;

  CLI::App app("The game server and the resource server of zq, on loopback");
  app.add_option("--data-dir", options.dataDir,
                 "Where the server keeps its data; by default zq-server in $XDG_DATA_HOME, or "
                 "else in ~/.local/share");
  // The usual port must be in the options by now, because capture_default_str reads the value for
  // the help at once.
  app.add_option("--port", options.port, "The game server's port")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--resource-port", options.resourcePort, "The resource server's port")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--patches", options.patchesDir, "A folder with one folder for each patch");
  app.add_option("--settings", settingsFile, "The game's settings file, for its secrets");
  // Returns from main on a bad option, and on --help too.
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that only `sigwait` hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit this mask from the thread that starts them, so the listeners' threads have the
  // signals blocked as well.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    options.secrets = zq::server::Secrets::load(settingsFile);
    const zq::SystemClock clock;
    const zq::LocalServer server(clock, options);
    fmt::print("game server: {}\nresource server: {}\n", server.url(), server.resourceUrl());
    // Output to a pipe or a file is buffered, and without the flush its reader would not see the
    // addresses while sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    // Once a signal is taken the block ends normally, so the server is destroyed first and then
    // the clock it was given.
    sigwait(&stopSignals, &received);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zq-server: {}\n", error.what());
    return 1;
  }
}
