// Where the local server keeps its data, and the secrets that it checks.
#pragma once

#include <optional>
#include <string>

#include "core/files.hpp"
#include "core/time.hpp"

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

/// What slow or idle clients may hold of a port, so that they cannot keep the others waiting.
struct ConnectionLimits {
  /// Requests served at once. A connection reaches a worker only once its whole request is in.
  int workers = 8;
  /// Connections whose request head or body is still arriving. One more lets go of the oldest.
  int waiting = 256;
  /// The time a client has, from its connection on, to send its request line and headers.
  Duration headTime = 5s;
  /// The longest request head.
  size_t headBytes = 16 << 10;
  /// The time a client has, once its head is in, to send the body that the head announces.
  Duration bodyTime = 10s;
  /// The longest body that a connection may send; a longer one is refused before it arrives.
  size_t bodyBytes = 8 << 20;
  /// Whole requests handed on that no worker has taken yet. One more is answered 503.
  int queued = 64;
  /// The longest pause while a body arrives or a reply is taken.
  Duration pause = 5s;
  /// The most that the requests of a port may hold at once: each head as it arrives, each body
  /// whole from the end of its head, and each request handed on until a worker has answered it.
  /// A body that would pass it takes the room of the oldest bodies still arriving, or is answered
  /// 503 before it arrives when even that leaves too little. Seven of the largest bodies fit.
  size_t heldBytes = 64 << 20;
  /// The time a reply has, from its first byte on, to be taken whole: then it is broken off and
  /// the connection closed, so that a slow reader holds its worker no longer. As long as the
  /// game's downloader gives a file.
  Duration replyTime = 90s;
  /// After a refusal, what the client still sends is read and thrown away for this long at most,
  /// and this much, before the connection is closed: a client that sends its whole body before it
  /// reads, as most do, then finds its refusal rather than a reset connection. As many connections
  /// as `waiting` may linger so; one more closes the oldest.
  Duration lingerTime = 5s;
  size_t lingerBytes = 32 << 20;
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
  ConnectionLimits limits;
};

}  // namespace zq::server
