// The game server, the resource server and the outside services, on this machine.
#pragma once

#include <functional>
#include <optional>

#include "core/folder_lock.hpp"
#include "server/listener.hpp"
#include "server/server_options.hpp"

namespace zq {

class Clock;
class Sqlite;

namespace server {
class Api;
}

/// Serves from its construction to its destruction, and owns its data folder meanwhile.
class LocalServer {
public:
  /// Sees every request first, on the server's threads, and answers it: in the server's place, or
  /// with what `serve` gives, the server's own reply.
  using Interceptor =
      std::function<server::Response(const server::Request&, const server::Responder& serve)>;

  /// Throws when a port is taken or the database cannot be used: `FolderInUse` when another server
  /// has the data folder, `UnopenedFile` when its file cannot be opened at all.
  LocalServer(const Clock& clock, const server::ServerOptions& options, Interceptor intercept = {});
  /// For a caller that took the data folder's lock already, and holds it for longer.
  LocalServer(const Clock& clock, const server::ServerOptions& options, const FolderLock& held);
  ~LocalServer();

  const std::string& url() const { return game_.url(); }
  const std::string& resourceUrl() const { return resources_.url(); }

  /// Works on the server's data between two calls.
  void withDatabase(const std::function<void(Sqlite&)>& work);
  /// Leaves all that the calls so far have written in the server's file itself, so that the
  /// program may end without closing it.
  void checkpoint();

private:
  LocalServer(const Clock& clock, const server::ServerOptions& options, Interceptor intercept,
              const FolderLock* held);

  std::optional<FolderLock> ownLock_;
  std::unique_ptr<server::Api> api_;
  server::Listener game_;
  server::Listener resources_;
};

}  // namespace zq
