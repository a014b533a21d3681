// An HTTP port on loopback.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/message.hpp"

namespace zq::server {

/// Answers on threads of its own for as long as it exists.
class Listener {
public:
  static constexpr size_t MAX_BODY_BYTES = 8 << 20;

  /// Port 0 takes a free one. Throws when the port is taken.
  Listener(int port, Responder respond);
  ~Listener();

  /// "http://127.0.0.1:3006"
  const std::string& url() const { return url_; }

private:
  class Port;

  std::unique_ptr<Port> port_;
  std::string url_;
  std::thread thread_;
};

}  // namespace zq::server
