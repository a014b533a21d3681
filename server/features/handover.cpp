// Moving a save to another device. The account moves with it, and its old token is refused.
//
// A code is kept as a slow digest, for checking a restore, and sealed with its owner's token, so
// that the login can show it to the owner again. The uploaded save is kept without its token: a
// restore hands the new device a token of its own.
//
// The reply to a restore may never arrive, and the old device can no longer hand the save over.
// So the code and the copy stay until the new token is first used: until then the device that
// restored may ask again, and is given the same save with a newer token.
#include "server/features/handover.hpp"

#include <nlohmann/json.hpp>

#include "core/digest.hpp"
#include "core/text.hpp"
#include "server/features/accounts.hpp"
#include "server/token_mask.hpp"

namespace zq::server {

namespace {

constexpr size_t MIN_ID_LENGTH = 4;
constexpr size_t MAX_ID_LENGTH = 15;
constexpr int CODE_BYTES = 6;

std::string codeDigest(long userId, const std::string& handoverId, const std::string& code) {
  return slowDigest(code, fmt::format("{}:{}", userId, handoverId));
}

/// What the game would refuse to restore, and the code with it, is refused at the upload. The
/// table of downloaded files describes the device that holds it, and never travels.
bool isTable(const std::string& name, const JsonReader& document) {
  const std::string lower = toLower(name);
  return isIdentifier(lower) && lower != "downloaded_files" && !lower.starts_with("sqlite_") &&
         (document.isRecord() || document.isList());
}

Json uploadedSave(const Call& call) {
  const JsonReader save = call.json("gameData");
  const auto tables = save.members();
  refuseUnless(
      save.isRecord() && save["user"].isRecord() &&
          std::ranges::all_of(tables,
                              [](const auto& table) { return isTable(table.first, table.second); }),
      400, "bad-request");
  Json kept = save.raw();
  kept["user"].erase("token");
  return kept;
}

Response storeGameData(const Call& call) {
  const long userId = userOnThisDevice(call);
  call.db.run("UPDATE users SET game_data = ? WHERE id = ?", encodeJson(uploadedSave(call)),
              userId);
  return Response::ok();
}

Response issueCode(const Call& call) {
  const long userId = call.userId();
  const std::string& id = call.text("handoverId");
  // Half-width letters, digits and "_", in any order.
  const bool isWord = std::ranges::all_of(
      id, [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_'); });
  refuseUnless(isWord && id.size() >= MIN_ID_LENGTH && id.size() <= MAX_ID_LENGTH, 400,
               "invalid-handover-id");
  const auto rival =
      call.db.row("SELECT 1 FROM users WHERE handover_id = ? AND id != ?", id, userId);
  refuseUnless(!rival, 409, "duplicated-handover-id");

  storeGameData(call);
  const std::string code = randomToken(CODE_BYTES);
  call.db.run(
      "UPDATE users SET handover_id = ?, handover_code = NULL, handover_code_digest = ?, "
      "handover_code_sealed = ? WHERE id = ?",
      id, codeDigest(userId, id, code), seal(call.text("userToken"), code), userId);
  return Json{{"handoverId", id}, {"handoverCode", code}};
}

/// A code works once, for one new device. The old token is kept as handed over, so that the old
/// device is told why it is refused.
Response restore(const Call& call) {
  const std::string& handoverId = call.text("handoverId");
  const std::string& deviceId = call.text("deviceId");
  const auto user = call.db.row(
      "SELECT id, handover_code_digest, game_data, restored_device_id FROM users WHERE "
      "handover_id = ? AND handover_code_digest IS NOT NULL AND game_data IS NOT NULL",
      handoverId);
  const bool isRepeat = user && !user->isNull(3);
  refuseUnless(user &&
                   equalSecrets(user->text(1), codeDigest(user->longInteger(0), handoverId,
                                                          call.text("handoverCode"))) &&
                   (!isRepeat || user->text(3) == deviceId),
               404, "not-found-by-code");
  const long userId = user->longInteger(0);
  Json save = Json::parse(user->text(2));
  save["user"]["id"] = userId;
  const std::string token = newToken();
  save["user"]["token"] = token;
  if (!isRepeat) {
    call.db.run(
        "INSERT OR IGNORE INTO handed_over_tokens SELECT token_digest, id FROM users WHERE id = ?",
        userId);
  }
  call.db.run(
      "UPDATE users SET token_digest = ?, device_id = ?, restored_device_id = ?, "
      "handover_code = NULL, handover_code_sealed = NULL WHERE id = ?",
      sha256(token), deviceId, deviceId, userId);
  return Json{{"gameData", save}};
}

/// Files of earlier versions lack the newer columns, and kept codes and the uploaded tokens in the
/// clear. A code is sealed at its owner's next login, which brings the token.
void bringUpToDate(Sqlite& db) {
  for (const char* column :
       {"handover_code_digest", "handover_code_sealed", "restored_device_id"}) {
    if (!db.row("SELECT 1 FROM pragma_table_info('users') WHERE name = ?", std::string(column))) {
      db.runScript(fmt::format("ALTER TABLE users ADD COLUMN {}", column));
    }
  }
  for (const SqlRow& row :
       db.rows("SELECT id, handover_id, handover_code FROM users WHERE handover_code IS NOT NULL "
               "AND handover_code_digest IS NULL")) {
    db.run("UPDATE users SET handover_code_digest = ? WHERE id = ?",
           codeDigest(row.longInteger(0), row.text(1), row.text(2)), row.longInteger(0));
  }
  for (const SqlRow& row :
       db.rows("SELECT id, game_data FROM users WHERE game_data LIKE '%\"token\"%'")) {
    Json save = Json::parse(row.text(1), nullptr, false);
    if (save.is_object() && save.contains("user") && save["user"].is_object()) {
      save["user"].erase("token");
      db.run("UPDATE users SET game_data = ? WHERE id = ?", encodeJson(save), row.longInteger(0));
    }
  }
}

}  // namespace

std::optional<std::string> ownHandoverCode(const Call& call, long userId) {
  const SqlRow row =
      call.db.row("SELECT handover_code, handover_code_sealed FROM users WHERE id = ?", userId)
          .value();
  if (row.isNull(0) && row.isNull(1)) {
    return std::nullopt;
  }
  const std::string& token = call.text("userToken");
  if (!row.isNull(0)) {
    call.db.run("UPDATE users SET handover_code = NULL, handover_code_sealed = ? WHERE id = ?",
                seal(token, row.text(0)), userId);
    return row.text(0);
  }
  return unseal(token, row.text(1));
}

void endRestore(const Call& call, long userId) {
  call.db.run(
      "UPDATE users SET handover_id = NULL, handover_code_digest = NULL, game_data = NULL, "
      "restored_device_id = NULL WHERE id = ? AND restored_device_id IS NOT NULL",
      userId);
}

void addHandover(Api& api) {
  api.withDatabase(bringUpToDate);
  api.post("/handover", issueCode);
  api.get("/handover", restore);
  api.post("/gameData", storeGameData);
}

}  // namespace zq::server
