// The maker's account platform: its accounts, their link with a player, their cards and coins.
#include "core/digest.hpp"
#include "server/features/coins.hpp"
#include "server/features/pages.hpp"
#include "server/token_mask.hpp"

namespace zq::server {

namespace {

struct PlatformAccount {
  long id;
  /// The linked player; 0 for none.
  long userId;
  Coins coins;
};

PlatformAccount authenticate(const Call& call) {
  const auto row =
      call.db.row("SELECT id, token_digest, user_id, free, paid FROM vkr_accounts WHERE id = ?",
                  call.text("vkrUserId"));
  refuseUnless(row && equalSecrets(row->text(1), sha256(call.text("vkrUserToken"))), 401,
               "invalid-token");
  return {row->longInteger(0), row->longInteger(2), {row->integer(3), row->integer(4)}};
}

bool isLinked(const Call& call) {
  return call.db.row("SELECT 1 FROM vkr_accounts WHERE user_id = ?", call.userId()).has_value();
}

/// Answers the page with the two addresses that the game is to be started with.
Response openAccount(const Call& call) {
  const JsonReader gift = call.seed("account_link.json");
  const std::string token = newToken();
  call.db.run("INSERT INTO vkr_accounts (token_digest, free, paid) VALUES (?, ?, ?)", sha256(token),
              gift["freeCoins"].integer(0), gift["paidCoins"].integer(0));
  return page(call, "account_opened",
              {{"id", std::to_string(call.db.lastInsertId())}, {"token", token}});
}

Response link(const Call& call) {
  const PlatformAccount account = authenticate(call);
  refuseUnless(!isLinked(call) && account.userId == 0, 409, "連携済");
  call.db.run("UPDATE vkr_accounts SET user_id = ? WHERE id = ?", call.userId(), account.id);
  return Response::ok();
}

Response listCards(const Call& call) {
  refuseUnless(isLinked(call), 403, "VKR連携していません");
  return call.seed("account_link.json")["cards"].raw();
}

Response transferCoins(const Call& call) {
  const PlatformAccount account = authenticate(call);
  refuseUnless(account.userId == call.userId(), 403, "VKR連携していません");
  // A transfer that finds nothing to move, such as the second of two at once, leaves no record.
  if (account.coins.free != 0 || account.coins.paid != 0) {
    grantCoins(call, account.userId, account.coins, "transfer");
  }
  call.db.run("UPDATE vkr_accounts SET free = 0, paid = 0 WHERE id = ?", account.id);
  return Json{{"freeCoins", account.coins.free}, {"paidCoins", account.coins.paid}};
}

}  // namespace

void addAccountLink(Api& api) {
  api.tables(
      "CREATE TABLE IF NOT EXISTS vkr_accounts (id INTEGER PRIMARY KEY, token_digest, user_id "
      "UNIQUE, free, paid)");
  api.post("/vkrAccounts", openAccount);
  api.post("/vkrConnections", link);
  api.get("/vkrCards", listCards);
  api.post("/vkrCoinTransfers", transferCoins);
}

}  // namespace zq::server
