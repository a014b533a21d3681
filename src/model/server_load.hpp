// Catalogues that the game server keeps, asked for until they arrive.
#pragma once

#include <functional>

#include "core/url.hpp"
#include "extension/read_reply.hpp"

namespace zq {

class Network;
class User;

struct ServerLoad {
  /// A path on the game server.
  std::string path;
  /// Sent with the player's credentials.
  bool isAuthorized = true;
  Duration retryDelay = 1000ms;
};

/// Waits for the login, then asks, and asks again after `retryDelay` until `accept` takes a reply
/// or `scope` is cancelled.
void askUntilAccepted(Scope& scope, Network& network, const User& user, const ServerLoad& load,
                      std::function<bool(const Reply&)> accept);

/// Asks until a reply reads, then gives `take` what `read` made of it. A failure in transport, a
/// refusal and a reply that does not read are all asked again.
template <class Read, class Take>
void loadUntilRead(Scope& scope, Network& network, const User& user, const ServerLoad& load,
                   Read read, Take take) {
  askUntilAccepted(scope, network, user, load, [read, take](const Reply& reply) {
    auto value = readReply(reply, read);
    if (value) {
      take(std::move(*value));
    }
    return value.has_value();
  });
}

}  // namespace zq
