// The way in to a port: connections wait here, all on one thread, until their whole request is in.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/server_options.hpp"

namespace zq::server {

/// Takes the connections of a listening socket and hands on each one whose request line, headers
/// and announced body have arrived whole, so that a client that sends them slowly, or never, holds
/// no worker. A client that runs out of time or of room is answered 408, 411, 413 or 431 and let
/// go, one whose head gives its body's length two ways 400, and one that finds no room with the
/// workers, or whose body finds no room in memory, 503.
/// What a client that is let go still sends is thrown away, for a while, so that it reads the
/// answer before the connection closes.
class Gate {
public:
  /// A request that has arrived whole. Its bytes count against the limit of the bytes held for as
  /// long as it is kept, on whichever thread lets it go.
  class WholeRequest {
  public:
    WholeRequest(std::string bytes, std::shared_ptr<std::atomic<size_t>> held);
    WholeRequest(const WholeRequest&) = delete;
    ~WholeRequest() { *held_ -= bytes_.size(); }

    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
    std::shared_ptr<std::atomic<size_t>> held_;
  };

  /// Called on the gate's thread with a connection and its whole request. It owns the socket from
  /// then on, and should not wait. False when it has no room: the gate answers and closes.
  using Admit = std::function<bool(int socket, std::shared_ptr<const WholeRequest> request)>;

  /// Starts at once.
  Gate(int listening, const ConnectionLimits& limits, Admit admit);
  Gate(const Gate&) = delete;
  /// Closes the connections that are still arriving.
  ~Gate();

private:
  struct Arriving {
    int socket;
    std::string request;
    std::chrono::steady_clock::time_point deadline;
    /// Known once the head is in: the size of the head and of its body.
    std::optional<size_t> whole;
    /// Let go to make room for a newer request; it leaves the list at the next pass.
    bool isLetGo = false;
  };

  /// A connection that has been answered and is closed once the client has gone, or has sent too
  /// much or for too long since.
  struct Lingering {
    int socket;
    std::chrono::steady_clock::time_point deadline;
    size_t bytesLeft;
  };

  void run();
  void accept();
  /// Whether the connection is done with here: handed on or let go.
  bool read(Arriving& connection);
  /// Answers, and lingers on the connection until the client has taken the answer.
  void letGo(const Arriving& connection, int status);
  /// Whether the connection lingers on, after what has arrived of it is thrown away.
  bool drain(Lingering& connection);
  void closeOldestLingering();
  /// Lets the oldest bodies still arriving go until `bytes` more fit under the limit; false when
  /// they would not fit even so.
  bool makeRoom(const Arriving& newcomer, size_t bytes);
  /// The bytes of the requests still arriving and of those handed on and still kept.
  size_t held() const;

  int listening_;
  ConnectionLimits limits_;
  Admit admit_;
  /// Oldest first.
  std::list<Arriving> arriving_;
  std::list<Lingering> lingering_;
  /// The bytes of the requests handed on that are still kept.
  std::shared_ptr<std::atomic<size_t>> handedOn_ = std::make_shared<std::atomic<size_t>>(0);
  /// Where a piece of a head or a body is read before it is kept.
  std::string scratch_;
  /// Written to end the thread.
  int wake_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace zq::server
