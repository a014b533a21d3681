// Registration, login, the login session, admin rights and the profile.
#include "server/features/accounts.hpp"

#include "core/digest.hpp"
#include "core/text.hpp"
#include "server/features/coins.hpp"
#include "server/features/handover.hpp"
#include "server/features/versions.hpp"
#include "server/token_mask.hpp"

namespace zq::server {

namespace {

// Counted in code points once the spaces around the name are trimmed, not in bytes: twenty kana
// fit, though they take 60 bytes in UTF-8.
constexpr size_t MAX_NAME_LENGTH = 20;

// The account must exist, since value() throws on an empty row. Columns that are NULL are left out
// of the object instead of being sent as null.
Json userObject(const Call& call, long id) {
  const SqlRow row = call.db
                         .row(
                             "SELECT name, icon_chara_id, handover_id, "
                             "EXISTS (SELECT 1 FROM vkr_accounts WHERE user_id = users.id) "
                             "FROM users WHERE id = ?",
                             id)
                         .value();
  Json user{{"id", id}, {"isVKRConnected", row.integer(3) != 0}};
  // The names follow the order of the first three selected columns, and index 3 above reads the
  // fourth: change the query and these together.
  for (size_t column = 0; const char* field : {"userName", "iconCharaId", "handoverId"}) {
    if (const auto& value = row.columns[column++]) {
      user[field] = *value;
    }
  }
  if (const auto code = ownHandoverCode(call, id)) {
    user["handoverCode"] = *code;
  }
  return user;
}

// Shared by registration and login, so both record the device's model, version and time before
// they answer.
Json loginReply(const Call& call, long id) {
  call.db.run("UPDATE users SET model = ?, app_ver = ?, logged_in_at = ? WHERE id = ?",
              call.text("model", ""), call.text("appVer"), call.now(), id);
  return {{"user", userObject(call, id)},
          {"coinPassbook", coinPassbook(call, id)},
          {"loginDate", toUnixTime(call.clock.now())},
          {"countryCode", call.seed("accounts.json")["countryCode"].text()}};
}

/// The account made for this device whose token has never been used: the device did not get the
/// reply that gave it. Once the token has been used, a device id alone gives nobody an account.
std::optional<long> unclaimedAccount(const Call& call) {
  const std::string& deviceId = call.text("deviceId");
  // Registration stores the device id even when it is empty, so without this check one caller with
  // no id could be given the account of another.
  if (deviceId.empty()) {
    return std::nullopt;
  }
  // Should several accounts match, the highest id, and so the latest one made, is taken.
  const auto row = call.db.row(
      "SELECT id FROM users WHERE registered_device_id = ? ORDER BY id DESC LIMIT 1", deviceId);
  return row ? std::optional(row->longInteger(0)) : std::nullopt;
}

/// A registration asked again, as after a reply that was lost or could not be read, gets the
/// account already made for the device, under a new token: the one it replaces never reached
/// anybody who used it.
Response registerUser(const Call& call) {
  requireCurrentClient(call);
  const std::string token = newToken();
  const std::string& deviceId = call.text("deviceId");
  std::optional<long> id = unclaimedAccount(call);
  if (id) {
    // Only the digest is stored, and replacing it makes the earlier token fail from now on. This
    // branch grants no coins, so asking again does not pay the welcome gift twice.
    call.db.run("UPDATE users SET token_digest = ? WHERE id = ?", sha256(token), *id);
  } else {
    call.db.run(
        "INSERT INTO users (token_digest, device_id, registered_device_id) VALUES (?, ?, ?)",
        sha256(token), deviceId, deviceId);
    id = call.db.lastInsertId();
    grantCoins(call, *id, {.free = call.seed("accounts.json")["welcomeCoins"].integer()},
               "welcome");
  }

  Json reply = loginReply(call, *id);
  // The reply is the one place where the token itself appears; the table cannot give it back
  // later.
  reply["user"]["token"] = token;
  return reply;
}

// The token and the device must both match before anything about the login is recorded.
Response logIn(const Call& call) {
  requireCurrentClient(call);
  return loginReply(call, userOnThisDevice(call));
}

Response checkSession(const Call& call) {
  userOnThisDevice(call);
  return Response::ok();
}

Response makeAdmin(const Call& call) {
  // Checked before the account is looked up. When no admin secret is configured, every call is
  // refused.
  requireSecret(call.text("secret"), call.options.secrets.admin);
  call.db.run("UPDATE users SET is_admin = 1 WHERE id = ?", call.userId());
  return Response::ok();
}

bool isCharacter(const Call& call, const std::string& charaId) {
  return std::ranges::any_of(
      call.masterData("json/characters.json")["data"].items(),
      [&](const JsonReader& chara) { return chara["charaId"].text() == charaId; });
}

Response editProfile(const Call& call) {
  const long id = call.userId();
  // A missing name becomes an empty one, and a name of spaces alone is trimmed to nothing; both
  // are refused below.
  const std::u32string characters = trimUnicodeSpaces(decodeUtf8(call.text("userName", "")));
  refuseUnless(!characters.empty() && characters.size() <= MAX_NAME_LENGTH, 400,
               "invalid-user-name");
  const std::string name = encodeUtf8(characters);
  call.db.run("UPDATE users SET name = ? WHERE id = ?", name, id);
  // The icon is optional: without the key, the stored one stays as it is.
  if (call.has("charaId")) {
    refuseUnless(isCharacter(call, call.text("charaId")), 400, "bad-request");
    call.db.run("UPDATE users SET icon_chara_id = ? WHERE id = ?", call.text("charaId"), id);
  }
  return Json{{"user", userObject(call, id)}};
}

}  // namespace

// Call::userId runs this after every successful token check. The NULL test keeps later calls from
// changing the row again, and from then on unclaimedAccount no longer finds the account.
void endRegistration(const Call& call, long userId) {
  call.db.run(
      "UPDATE users SET registered_device_id = NULL WHERE id = ? AND registered_device_id IS NOT "
      "NULL",
      userId);
}

// A valid token is not enough here: if the account is now tied to another device id, the caller
// gets 403 "old-device-id", while a wrong token is already refused in userId.
long userOnThisDevice(const Call& call) {
  const long id = call.userId();
  const auto row =
      call.db.row("SELECT 1 FROM users WHERE id = ? AND device_id = ?", id, call.text("deviceId"));
  refuseUnless(row.has_value(), 403, "old-device-id");
  return id;
}

void addAccounts(Api& api) {
  // AUTOINCREMENT keeps SQLite from reusing a deleted account's id, and its sqlite_sequence table
  // is what countAccountsFrom raises after a repair.
  api.tables(R"(CREATE TABLE IF NOT EXISTS users (
      id INTEGER PRIMARY KEY AUTOINCREMENT, token_digest, device_id, model, app_ver, logged_in_at,
      is_admin DEFAULT 0, name, icon_chara_id, twitter_id, push_id,
      handover_id UNIQUE, handover_code_digest, handover_code_sealed, game_data,
      restored_device_id, -- while the device that restored may ask again
      handover_code, -- in the clear, in files of earlier versions only
      registered_device_id -- until the token is first used
      );
    CREATE TABLE IF NOT EXISTS handed_over_tokens (token_digest PRIMARY KEY, user_id INTEGER))");
  // Queued behind the step above while features are added, so the table exists by the time this
  // runs. Set-up may be tried again, and the column test lets this step repeat without an error.
  api.withDatabase([](Sqlite& db) {
    // Files of earlier versions lack the column: none of their accounts is given out again.
    if (!db.row("SELECT 1 FROM pragma_table_info('users') WHERE name = 'registered_device_id'")) {
      // Existing rows get NULL in the new column, which no device id equals in unclaimedAccount's
      // query.
      db.runScript("ALTER TABLE users ADD COLUMN registered_device_id");
    }
  });
  api.post("/users", registerUser);
  api.post("/login", logIn);
  api.get("/login_sessions", checkSession);
  api.post("/adminUsers", makeAdmin);
  api.post("/profile", editProfile);
}

}  // namespace zq::server
