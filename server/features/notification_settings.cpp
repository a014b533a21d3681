// Where a player's notifications go, and which kinds are wanted. Every kind starts switched on.
#include "core/lists.hpp"
#include "server/api.hpp"

namespace zq::server {

namespace {

// Combines the kinds named in the seed with the choices stored for each user. The seed decides
// what is listed and accepted, so a stored row whose kind has left it is simply not shown.
std::vector<std::string> kinds(const Call& call) {
  return call.seed("accounts.json")["notificationKinds"].texts();
}

Response listSettings(const Call& call) {
  const long userId = call.userId();
  Json settings = Json::array();
  for (const std::string& key : kinds(call)) {
    const auto stored = call.db.row(
        "SELECT is_on FROM notification_settings WHERE user_id = ? AND kind = ?", userId, key);
    // A missing row counts as on, so a new kind needs no rows for existing users.
    settings.push_back({{"key", key}, {"on", !stored || stored->integer(0) != 0}});
  }
  return Json{{"settings", settings}};
}

Response storeSettings(const Call& call) {
  const long userId = call.userId();
  for (const JsonReader& setting : call.json("settingJson").items()) {
    refuseUnless(contains(kinds(call), setting["key"].text()), 400, "bad-request");
    // The UNIQUE pair makes this overwrite the earlier choice, so listSettings finds a single row
    // for each kind.
    call.db.run("INSERT OR REPLACE INTO notification_settings VALUES (?, ?, ?)", userId,
                setting["key"].text(), setting["on"].flag());
  }
  return Response::ok();
}

// The id sits in the user's own row, so a later one takes the place of the one before.
Response storePushId(const Call& call) {
  call.db.run("UPDATE users SET push_id = ? WHERE id = ?", call.text("onesignalUserId"),
              call.userId());
  return Response::ok();
}

}  // namespace

void addNotificationSettings(Api& api) {
  api.tables(
      "CREATE TABLE IF NOT EXISTS notification_settings (user_id, kind, is_on, UNIQUE (user_id, "
      "kind))");
  api.get("/notificationSettings", listSettings);
  api.post("/notificationSettings", storeSettings);
  api.post("/onesignalUserIds", storePushId);
}

}  // namespace zq::server
