// Where the local server keeps its data, and the secrets that it checks.
#pragma once

#include <optional>
#include <string>

#include "core/files.hpp"

namespace zq::server {

/// Where `zq-server` listens, and the simulator looks for it.
inline constexpr int USUAL_PORT = 3006;
inline constexpr int USUAL_RESOURCE_PORT = 3007;

/// A service whose secret is empty refuses everybody.
struct Secrets {
  /// Reads them from a settings file of the game.
  static Secrets load(const std::optional<Path>& settingsFile);

  std::string admin;
  std::string pushKey;
  std::string trackerKey;
  std::string trackerToken;
  std::string socialKey;
  std::string socialSecret;
};

struct ServerOptions {
  /// Holds the server's database. A file in its folder "seed" replaces the shipped seed file.
  Path dataDir;
  Path resourceDir = builtResourceFolder();
  /// One folder for each patch. By default "patches" in the data folder.
  std::optional<Path> patchesDir;
  /// 0 takes a free port.
  int port = 0;
  int resourcePort = 0;
  Secrets secrets;
};

}  // namespace zq::server
