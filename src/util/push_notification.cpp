#include "util/push_notification.hpp"

#include <nlohmann/json.hpp>

#include "config/settings.hpp"
#include "core/dates.hpp"
#include "core/digest.hpp"
#include "platform/native/system.hpp"
#include "util/database.hpp"

namespace zq {

namespace {

constexpr char TABLE[] = "push_notification";
constexpr char NOTIFICATIONS[] = "/api/v1/notifications";
constexpr Duration RECONNECT_DELAY = 30s;

}  // namespace

PushNotification::PushNotification(Scheduler& scheduler, const Clock& clock, Network& network,
                                   const Settings& settings, System& system, Database& db)
    : clock_(clock),
      network_(network),
      settings_(settings),
      system_(system),
      db_(db),
      scope_(scheduler) {
  db_.createTable(TABLE);
  for (const auto& [name, id] : db_.select(TABLE)["schedules"].members()) {
    schedules_[name] = id.text();
  }
  if (settings.onesignal.restApiKey.empty()) {
    return;
  }
  onesignalUserId_ = settings.isSimulator ? "test_user_id" : md5("push:" + system.device.deviceId);
  system.resumed.connect(scope_, [this] { announceWaiting(); });
  fetchDue();
}

void PushNotification::schedule(const std::string& name, Time sendAfter,
                                const std::string& message) {
  require(!name.empty(), "nameは必須です。");
  if (onesignalUserId_.empty()) {
    return;
  }
  cancel(name);
  HttpRequest create = request("POST", NOTIFICATIONS);
  create.headers["Content-Type"] = "application/json; charset=utf-8";
  create.body = encodeJson({{"app_id", settings_.onesignal.appId},
                            {"contents", {{"en", message}}},
                            {"include_player_ids", {onesignalUserId_}},
                            {"send_after", formatWithZone(clock_, sendAfter)}});
  network_.tryRequest(scope_, create, [this, name](const Reply& reply) {
    if (const JsonReader id = reply.json()["id"]; reply.isOk() && id.isText()) {
      schedules_[name] = id.text();
      save();
      fetchDue();
    }
  });
}

void PushNotification::cancel(const std::string& name) {
  if (onesignalUserId_.empty() || !schedules_.contains(name)) {
    return;
  }
  const std::string id = schedules_[name];
  const std::string path = withQuery(fmt::format("{}/{}", NOTIFICATIONS, urlEncode(id)),
                                     {{"app_id", settings_.onesignal.appId}});
  network_.tryRequest(scope_, request("DELETE", path), [this, name, id](const Reply& reply) {
    // A newer notification may have taken the name meanwhile.
    if (reply.isOk() && schedules_.contains(name) && schedules_[name] == id) {
      schedules_.erase(name);
      save();
    }
  });
}

HttpRequest PushNotification::request(const char* method, const std::string& path) const {
  return {.method = method,
          .url = settings_.pushApiUrl + path,
          .headers = {{"Authorization", "Basic " + settings_.onesignal.restApiKey}}};
}

/// Stands in for a phone's open line to the service.
void PushNotification::fetchDue() {
  const std::string path = withQuery("/deliveries", {{"player_id", onesignalUserId_}});
  network_.tryRequest(scope_, request("POST", path), [this](const Reply& reply) {
    const auto fetchAgainIn = [this](Duration delay) {
      nextFetch_.cancel();
      nextFetch_ = scope_.after(delay, [this] { fetchDue(); });
    };
    if (reply.isError && !schedules_.empty()) {
      fetchAgainIn(RECONNECT_DELAY);
    }
    if (!reply.isOk()) {
      return;
    }
    const JsonReader inbox = reply.json();
    if (const auto seconds = inbox["nextInSeconds"].maybeInteger()) {
      fetchAgainIn(Seconds(std::max(*seconds, 1)));
    }
    // The in-app alerts are off: a notification that arrives while the game is in front shows
    // nothing; one that arrives while it is minimised is the system's, seen on the return.
    if (system_.isSuspended()) {
      std::ranges::copy(inbox["messages"].texts(), std::back_inserter(waiting_));
    }
  });
}

void PushNotification::announceWaiting() {
  for (const std::string& message : std::exchange(waiting_, {})) {
    received.emit(message);
  }
}

void PushNotification::save() {
  db_.update(TABLE, {{"schedules", schedules_}});
}

}  // namespace zq
