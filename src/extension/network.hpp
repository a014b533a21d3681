// The only way to the game server: its address, the default keys, forms and the retry rule.
#pragma once

#include <optional>
#include <string>

#include "core/url.hpp"
#include "extension/outcome.hpp"
#include "platform/net/http.hpp"

namespace zq {

struct Settings;

/// An address that starts with "/" is a path on the game server. `maxCount` is the number of
/// attempts: only a transport failure is tried again, never a reply.
class Network {
public:
  /// The error code of a call that failed in transport.
  static constexpr const char* ERR = "network-error";

  Network(Http& http, const Settings& settings) : http(http), settings_(settings) {}

  /// Sends the keys and the default keys as a form.
  void tryPost(Scope& scope, std::string_view url, Query keyValues, ReplyListener listener,
               int maxCount = 1);
  /// Sends the keys and the default keys as a form that must reach the server at most once, such
  /// as one that changes coins or goods: on a connection of its own (`HttpRequest::isSentOnce`).
  void postOnce(Scope& scope, std::string_view url, Query keyValues, ReplyListener listener);
  /// Adds the keys and the default keys to the address.
  void tryGet(Scope& scope, std::string_view url, Query keyValues, ReplyListener listener,
              int maxCount = 1);
  /// Sends the request as it is.
  void tryRequest(Scope& scope, HttpRequest request, ReplyListener listener, int maxCount = 1);
  /// Sends exactly these keys as a form, once.
  void postRequest(Scope& scope, std::string_view url, const Query& keyValues,
                   ReplyListener listener = {});

  /// The server's clock, or nothing when it could not be read.
  void fetchServerTime(Scope& scope, Callback<std::optional<Time>> listener);
  /// The server's clock, asked for again after `retryDelay` until it is read.
  void awaitServerTime(Scope& scope, Duration retryDelay, Callback<Time> listener);

  Http& http;
  /// They replace a caller's keys of the same names.
  Query defaultKeyValues;

private:
  Query withDefaults(Query keyValues) const;

  const Settings& settings_;
};

}  // namespace zq
