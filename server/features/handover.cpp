// Moving a save to another device. The account moves with it.
#include "core/digest.hpp"
#include "core/text.hpp"
#include "server/features/accounts.hpp"

namespace zq::server {

namespace {

constexpr size_t MIN_ID_LENGTH = 4;
constexpr size_t MAX_ID_LENGTH = 15;
constexpr int CODE_BYTES = 6;

Response storeGameData(const Call& call) {
  const long userId = userOnThisDevice(call);
  refuseUnless(call.json("gameData")["user"].isRecord(), 400, "bad-request");
  call.db.run("UPDATE users SET game_data = ? WHERE id = ?", call.text("gameData"), userId);
  return Response::ok();
}

Response issueCode(const Call& call) {
  const long userId = call.userId();
  const std::string& id = call.text("handoverId");
  refuseUnless(isIdentifier(id) && id.size() >= MIN_ID_LENGTH && id.size() <= MAX_ID_LENGTH, 400,
               "invalid-handover-id");
  const auto rival =
      call.db.row("SELECT 1 FROM users WHERE handover_id = ? AND id != ?", id, userId);
  refuseUnless(!rival, 409, "duplicated-handover-id");

  storeGameData(call);
  const std::string code = randomToken(CODE_BYTES);
  call.db.run("UPDATE users SET handover_id = ?, handover_code = ? WHERE id = ?", id, code, userId);
  return Json{{"handoverId", id}, {"handoverCode", code}};
}

/// The code stays valid, so a restore whose reply was lost can be asked for again.
Response restore(const Call& call) {
  const auto user =
      call.db.row("SELECT id, handover_code, game_data FROM users WHERE handover_id = ?",
                  call.text("handoverId"));
  refuseUnless(user && equalSecrets(user->text(1), call.text("handoverCode")), 404,
               "not-found-by-code");
  call.db.run("UPDATE users SET device_id = ? WHERE id = ?", call.text("deviceId"),
              user->longInteger(0));
  return Json{{"gameData", Json::parse(user->text(2))}};
}

}  // namespace

void addHandover(Api& api) {
  api.post("/handover", issueCode);
  api.get("/handover", restore);
  api.post("/gameData", storeGameData);
}

}  // namespace zq::server
