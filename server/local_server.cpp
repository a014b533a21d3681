/*
 * Joins one Api and two listeners into a running server: each listener hands a request to the
 * interceptor, if there is one, or straight to Api::respond or serveResource. The constructors
 * differ in who holds the lock on the data folder. The listeners are built last, since they answer
 * from the moment they exist.
 */
#include "server/local_server.hpp"

#include "server/api.hpp"
#include "server/resource_server.hpp"

namespace zq {

namespace {

server::Responder behind(const LocalServer::Interceptor& intercept, server::Responder respond) {
  return [intercept, respond](const server::Request& request) {
    return intercept ? intercept(request, respond) : respond(request);
  };
}

}  // namespace

LocalServer::LocalServer(const Clock& clock, const server::ServerOptions& options,
                         Interceptor intercept)
    : LocalServer(clock, options, std::move(intercept), nullptr) {}

LocalServer::LocalServer(const Clock& clock, const server::ServerOptions& options,
                         const FolderLock& held)
    : LocalServer(clock, options, {}, &held) {}

// Without a held lock, the folder is locked before Api is built on it. The listener is given a raw
// Api pointer, so api_ must stay declared before game_: destruction runs in reverse.
LocalServer::LocalServer(const Clock& clock, const server::ServerOptions& options,
                         Interceptor intercept, const FolderLock* held)
    : ownLock_(held ? std::nullopt : std::make_optional<FolderLock>(options.dataDir)),
      api_(std::make_unique<server::Api>(clock, options)),
      game_(options.port, behind(intercept, std::bind_front(&server::Api::respond, api_.get())),
            options.limits),
      resources_(options.resourcePort,
                 behind(intercept,
                        std::bind_front(server::serveResource,
                                        options.patchesDir.value_or(options.dataDir / "patches"))),
                 options.limits) {}

LocalServer::~LocalServer() = default;

void LocalServer::checkpoint() {
  api_->checkpoint();
}

void LocalServer::withDatabase(const std::function<void(Sqlite&)>& work) {
  api_->withDatabase(work);
}

}  // namespace zq
