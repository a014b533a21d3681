/*
 * Repeats a request until its reply is accepted; a missing login leads to the same delayed retry
 * as a rejected reply.
 */
#include "model/server_load.hpp"

#include "extension/network.hpp"
#include "model/user.hpp"

namespace zq {

void askUntilAccepted(Scope& scope, Network& network, const User& user, const ServerLoad& load,
                      std::function<bool(const Reply&)> accept) {
  // `load` and `accept` are copied because they are used after this call has returned. The scope,
  // network and user are held by reference and must outlive the retries.
  const auto again = [&scope, &network, &user, load, accept] {
    scope.after(load.retryDelay, [&scope, &network, &user, load, accept] {
      askUntilAccepted(scope, network, user, load, accept);
    });
  };
  if (!user.isLoggedIn()) {
    again();
    return;
  }
  network.tryGet(scope, load.path, load.isAuthorized ? user.authorize() : Query{},
                 [accept, again](const Reply& reply) {
                   if (!accept(reply)) {
                     again();
                   }
                 });
}

}  // namespace zq
