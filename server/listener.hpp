// An HTTP port on loopback.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "server/message.hpp"
#include "server/server_options.hpp"

namespace zq::server {

class Gate;

/// Answers on threads of its own for as long as it exists: one takes the connections, and the
/// workers of the limits serve them.
class Listener {
public:
  static constexpr size_t MAX_BODY_BYTES = 8 << 20;

  /// Port 0 takes a free one. Throws when the port is taken.
  Listener(int port, Responder respond, const ConnectionLimits& limits = {});
  ~Listener();

  /// "http://127.0.0.1:3006"
  const std::string& url() const { return url_; }

private:
  class Port;
  class Workers;

  std::unique_ptr<Port> port_;
  std::string url_;
  /// Requests handed to the workers that none has taken yet.
  std::atomic<int> queued_ = 0;
  // The gate goes first, then the workers answer what it handed on.
  std::unique_ptr<Workers> workers_;
  std::unique_ptr<Gate> gate_;
};

}  // namespace zq::server
