/*
 * Logs the device in to the social service and then queries its endpoints for that account.
 * `login` has to succeed before `get` is of use, because `get` sends the stored user id, which is
 * empty until then.
 */
#include "util/social_network.hpp"

#include "config/settings.hpp"
#include "core/digest.hpp"
#include "platform/native/system.hpp"

namespace zq {

void SocialNetwork::login(Scope& scope, Callback<bool> onComplete) {
  if (settings_.twitterKey.empty() || settings_.twitterSecret.empty()) {
    onComplete(false);
    return;
  }
  const std::string& device = system_.device.deviceId;
  // The secret itself is not sent: it only signs the device's id.
  Query keys{{"consumer_key", settings_.twitterKey},
             {"deviceId", device},
             {"signature", hmacSha256(settings_.twitterSecret, device)}};
  if (!settings_.twitterCallbackUrl.empty()) {
    keys["callback_url"] = settings_.twitterCallbackUrl;
  }
  network_.postRequest(
      scope, settings_.socialApiUrl + "/login", keys, [this, onComplete](const Reply& reply) {
        const auto id = reply.isOk() ? reply.json()["user_id"].maybeText() : std::nullopt;
        // A failed login keeps the id of an earlier one, though `onComplete` still hears false.
        userId_ = id.value_or(userId_);
        onComplete(id.has_value());
      });
}

void SocialNetwork::get(Scope& scope, const std::string& endpoint, Query params,
                        Callback<const JsonReader&> onComplete) {
  // Set after the caller's parameters, so these two names take the client's values even if the
  // caller used them.
  params["consumer_key"] = settings_.twitterKey;
  params["user_id"] = userId_;
  network_.tryRequest(
      scope, {.url = withQuery(settings_.socialApiUrl + "/" + endpoint, params)},
      [onComplete](const Reply& reply) { onComplete(reply.isOk() ? reply.json() : JsonReader()); });
}

}  // namespace zq
