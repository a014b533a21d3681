// The way in to a port: connections wait here, all on one thread, until their request head is in.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <thread>

#include "server/server_options.hpp"

namespace zq::server {

/// Takes the connections of a listening socket and hands on each one whose request line and
/// headers have arrived whole, so that a client that sends them slowly, or never, holds no worker.
/// A client that runs out of time or of room is answered 408 or 431 and let go.
class Gate {
public:
  /// Called on the gate's thread with a connection and what was read of it: its request head,
  /// and perhaps the start of its body. It owns the socket from then on, and should not wait.
  using Admit = std::function<void(int socket, std::string head)>;

  /// Starts at once.
  Gate(int listening, const ConnectionLimits& limits, Admit admit);
  Gate(const Gate&) = delete;
  /// Closes the connections that are still arriving.
  ~Gate();

private:
  struct Arriving {
    int socket;
    std::string head;
    std::chrono::steady_clock::time_point deadline;
  };

  void run();
  void accept();
  /// Whether the connection is done with here: handed on or let go.
  bool read(Arriving& connection);
  void letGo(const Arriving& connection, int status);

  int listening_;
  ConnectionLimits limits_;
  Admit admit_;
  /// Oldest first.
  std::list<Arriving> arriving_;
  /// Written to end the thread.
  int wake_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace zq::server
