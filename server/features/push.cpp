// The push service: notifications wait here until their device fetches them.
#include <ctime>

#include "core/digest.hpp"
#include "server/api.hpp"

namespace zq::server {

namespace {

void requirePushKey(const Call& call) {
  constexpr std::string_view SCHEME = "Basic ";
  // The scheme is checked before it is cut off, and its case matters. What follows goes to
  // requireSecret as it stands, with no Base64 decoding here.
  refuseUnless(call.authorization.starts_with(SCHEME), 403, "forbidden");
  requireSecret(call.authorization.substr(SCHEME.size()), call.options.secrets.pushKey);
}

/// Reads "2024-06-10 12:00:00 GMT+0900".
long readSendTime(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S GMT%z", &fields);
  refuseUnless(end != nullptr && *end == '\0', 400, "bad-request");
  // Copied first, because timegm may rewrite the fields. It reads 12:00:00 as UTC, so the
  // example's offset of 32400 seconds is taken off, which gives 03:00:00 UTC.
  const long offset = fields.tm_gmtoff;
  return timegm(&fields) - offset;
}

// Stores one row for each player under a shared id, so that a single withdraw takes the
// notification back from all of them.
Response schedule(const Call& call) {
  requirePushKey(call);
  const JsonReader body = JsonReader::parse(call.body, "notification").value_or(JsonReader());
  const std::vector<std::string> players = body["include_player_ids"].texts();
  refuseUnless(!players.empty(), 400, "bad-request");
  const std::string message = body["contents"]["en"].text();
  checkText(message, true);
  // All players are checked before the first insert, so that a bad one late in the list leaves no
  // rows for those ahead of it.
  std::ranges::for_each(players, [](const std::string& player) { checkText(player); });
  const std::string id = randomToken(16);
  for (const std::string& player : players) {
    call.db.run("INSERT INTO push_notifications VALUES (?, ?, ?, ?)", id, player, message,
                readSendTime(body["send_after"].text()));
  }
  return Json{{"id", id}};
}

Response withdraw(const Call& call) {
  requirePushKey(call);
  call.db.run("DELETE FROM push_notifications WHERE id = ?", call.rest);
  return Response::ok();
}

/// Hands over what is due, once, and says how long the next one has to wait.
Response deliver(const Call& call) {
  requirePushKey(call);
  const std::string& player = call.text("player_id");
  const long now = toUnixTime(call.clock.now());
  Json inbox{{"messages", Json::array()}};
  // Taking and deleting are one statement, so a message read here is already gone from the table.
  // With now at 1000 and rows at 990, 1000 and 1060, two messages go out and nextInSeconds is 60.
  for (const SqlRow& due : call.db.rows(
           "DELETE FROM push_notifications WHERE player_id = ? AND send_at <= ? RETURNING message",
           player, now)) {
    inbox["messages"].push_back(due.text(0));
  }
  // Runs after the delete, so that what was just handed over does not count; with no row left,
  // nextInSeconds is absent.
  if (const auto next = call.db.row(
          "SELECT send_at FROM push_notifications WHERE player_id = ? ORDER BY send_at", player)) {
    inbox["nextInSeconds"] = next->longInteger(0) - now;
  }
  return inbox;
}

}  // namespace

void addPush(Api& api) {
  api.tables("CREATE TABLE IF NOT EXISTS push_notifications (id, player_id, message, send_at)");
  api.post("/push/api/v1/notifications", schedule);
  api.route("DELETE", "/push/api/v1/notifications/*", withdraw);
  api.post("/push/deliveries", deliver);
}

}  // namespace zq::server
