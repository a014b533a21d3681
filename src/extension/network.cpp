/*
 * Builds form and query requests and passes them to tryRequest, which completes server paths and
 * repeats transport failures. The public calls differ in whether they add the default keys and
 * allow retries. Reading the server's time is built on the same path.
 */
#include "extension/network.hpp"

#include "config/settings.hpp"
#include "core/text.hpp"

namespace zq {

namespace {

HttpRequest form(std::string_view url, const Query& keyValues) {
  return {.method = "POST",
          .url = std::string(url),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = encodeQuery(keyValues)};
}

}  // namespace

void Network::tryPost(Scope& scope, std::string_view url, Query keyValues, ReplyListener listener,
                      int maxCount) {
  tryRequest(scope, form(url, withDefaults(std::move(keyValues))), std::move(listener), maxCount);
}

void Network::postOnce(Scope& scope, std::string_view url, Query keyValues,
                       ReplyListener listener) {
  HttpRequest request = form(url, withDefaults(std::move(keyValues)));
  // maxCount is left at 1 as well, so tryRequest does not repeat the request either.
  request.isSentOnce = true;
  tryRequest(scope, std::move(request), std::move(listener));
}

void Network::tryGet(Scope& scope, std::string_view url, Query keyValues, ReplyListener listener,
                     int maxCount) {
  tryRequest(scope, {.url = withQuery(url, withDefaults(std::move(keyValues)))},
             std::move(listener), maxCount);
}

void Network::tryRequest(Scope& scope, HttpRequest request, ReplyListener listener, int maxCount) {
  if (request.url.starts_with('/')) {
    request.url.insert(0, settings_.apiUrl);
  }
  // The last attempt hands its reply straight to the listener, error or not. With maxCount 3, two
  // failures are swallowed and the third is reported.
  if (maxCount <= 1) {
    http.request(scope, std::move(request), std::move(listener));
    return;
  }
  // The request is copied, not moved, because a retry needs it again. The scope is held by
  // reference and must still exist when the reply arrives.
  http.request(scope, request, [=, this, &scope](const Reply& reply) {
    if (reply.isError) {
      tryRequest(scope, request, listener, maxCount - 1);
    } else {
      listener(reply);
    }
  });
}

void Network::postRequest(Scope& scope, std::string_view url, const Query& keyValues,
                          ReplyListener listener) {
  tryRequest(scope, form(url, keyValues), std::move(listener));
}

void Network::fetchServerTime(Scope& scope, Callback<std::optional<Time>> listener) {
  constexpr double YEAR_10000 = 253'402'300'800;
  tryRequest(scope, {.url = "/timestamp"}, [listener](const Reply& reply) {
    // Text that is not a number becomes -1 and fails the range test below, as does a time from the
    // year 10000 on.
    const double seconds = parseNumber(trim(reply.response)).value_or(-1);
    const bool isTime = reply.isOk() && seconds >= 0 && seconds < YEAR_10000;
    listener(isTime ? std::optional(fromUnixTime(static_cast<long>(seconds))) : std::nullopt);
  });
}

void Network::awaitServerTime(Scope& scope, Duration retryDelay, Callback<Time> listener) {
  // There is no limit on attempts; cancelling the scope is the way to stop asking.
  fetchServerTime(scope, [=, this, &scope](std::optional<Time> now) {
    if (now) {
      listener(*now);
    } else {
      scope.after(retryDelay, [=, this, &scope] { awaitServerTime(scope, retryDelay, listener); });
    }
  });
}

Query Network::withDefaults(Query keyValues) const {
  for (const auto& [key, value] : defaultKeyValues) {
    keyValues[key] = value;
  }
  return keyValues;
}

}  // namespace zq
