// The game server, the resource server and the outside services, on this machine.
#pragma once

#include <optional>

#include "server/listener.hpp"
#include "server/server_options.hpp"

namespace zq {

class Clock;
class Sqlite;

namespace server {
class Api;
}

/// Serves from its construction to its destruction.
class LocalServer {
public:
  /// Sees every request first, on the server's threads, and may answer in the server's place.
  using Interceptor = std::function<std::optional<server::Response>(const server::Request&)>;

  /// Throws when a port is taken or the database cannot be used.
  LocalServer(const Clock& clock, const server::ServerOptions& options, Interceptor intercept = {});
  ~LocalServer();

  const std::string& url() const { return game_.url(); }
  const std::string& resourceUrl() const { return resources_.url(); }

  /// Works on the server's data between two calls.
  void withDatabase(const std::function<void(Sqlite&)>& work);

private:
  std::unique_ptr<server::Api> api_;
  server::Listener game_;
  server::Listener resources_;
};

}  // namespace zq
