// Moving the whole save to another device through the game server.
#include <nlohmann/json.hpp>

#include "core/log.hpp"
#include "core/text.hpp"
#include "extension/network.hpp"
#include "extension/read_reply.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"

namespace zq {

namespace {

constexpr char ERR_FAILED[] = "failed-handover";

/// The patch downloader's table describes this device's files, so it stays.
bool isHandedOver(const std::string& table) {
  // SQLite ignores case in table names, so the name is lowered before it is compared. Names that
  // begin with sqlite_ are reserved for its own tables.
  const std::string name = toLower(table);
  return isIdentifier(name) && name != Database::FILES_TABLE && !name.starts_with("sqlite_");
}

// Checks the whole reply before restore writes anything. A single member with a refused name, or
// with a plain value in place of a record or list, rejects the entire save.
bool isSave(const JsonReader& gameData) {
  const JsonReader user = gameData["user"];
  return (user["id"].isText() || user["id"].isNumber()) && user["token"].isText() &&
         std::ranges::all_of(gameData.members(), [](const auto& member) {
           return isHandedOver(member.first) &&
                  (member.second.isRecord() || member.second.isList());
         });
}

}  // namespace

// The save travels as one JSON text beside the account and device keys, so createHandoverCode can
// add its handoverId to the same query.
Query User::gameDataKeys() const {
  Query keys = authorize(deviceKeys(DeviceKeys::id));
  keys["gameData"] =
      encodeJson(player_.db.getAll({Database::FILES_TABLE, CoinPassbook::PENDING_TABLE}));
  return keys;
}

// Brings the passbook up to date before the save is encoded. It succeeds at once when nothing is
// due. A good reply without a passbook record is a failure too, and leaves coinPassbook as it was.
void User::payDueGoods(const Outcome<>& then) {
  if (!coinPassbook.hasDuePurchases()) {
    then.onSuccess();
    return;
  }
  network_.tryGet(scope_, "/coinPassbook", authorize(), [this, then](const Reply& reply) {
    const JsonReader passbook = reply.json()["coinPassbook"];
    if (!reply.isOk() || !passbook.isRecord()) {
      then.onFailure(reply.errorCode(Network::ERR));
      return;
    }
    coinPassbook.setData(passbook);
    then.onSuccess();
  });
}

void User::afterPurchase(Callback<> then) {
  if (!coinPassbook.isPurchasing()) {
    then();
    return;
  }
  // The state is checked again after each answer, because purchaseAnswered is also emitted for
  // purchases that were turned down, and another listener may already have begun a new one.
  purchaseAnswered.once(scope_, [this, then](const PurchaseResult&) { afterPurchase(then); });
}

// Counts a handover as out from this call until its answer, and purchaseVantorProduct sends
// nothing meanwhile. Exactly one of the two callbacks must run, once, or the count stays wrong. It
// falls before the answer is passed on, so the listener may already buy again. A count, not a
// flag, lets handovers overlap.
Outcome<> User::whileHandoverOut(const Outcome<>& answer) {
  ++handoversOut_;
  return {[this, answer] {
            --handoversOut_;
            answer.onSuccess();
          },
          [this, answer](const std::string& errorCode) {
            --handoversOut_;
            answer.onFailure(errorCode);
          }};
}

void User::createHandoverCode(Scope& scope, const std::string& handoverId,
                              const Outcome<>& outcome) {
  if (!admit("createHandoverCode", outcome.onFailure)) {
    return;
  }
  // A code is given for a save that holds every good that the account has paid for.
  const auto issue = [this, handoverId](const Outcome<>& heard) {
    // The keys are gathered only when issue runs, which is after payDueGoods, so that the encoded
    // save includes what the passbook has just brought.
    Query keys = gameDataKeys();
    keys["handoverId"] = handoverId;
    network_.tryPost(scope_, "/handover", keys, [this, heard](const Reply& reply) {
      const auto issued = readReply(reply, [](const JsonReader& json) {
        return std::pair(json["handoverId"].text(), json["handoverCode"].text());
      });
      if (!issued) {
        heard.onFailure(reply.errorCode());
        return;
      }
      // Both texts are stored together or not at all, since an unreadable reply has returned
      // above.
      std::tie(handoverId_, handoverCode_) = *issued;
      save();
      heard.onSuccess();
    });
  };
  // First the running purchase is waited for, then the count is raised, which keeps new purchases
  // out while the passbook and the code are fetched.
  afterPurchase([this, issue, heard = outcome.within(scope)] {
    const Outcome<> answer = whileHandoverOut(heard);
    payDueGoods({[issue, answer] { issue(answer); }, answer.onFailure});
  });
}

void User::uploadGameData() {
  // A locked save was restored or reset, and is no longer this account's.
  const auto upload = [this] {
    // The lock is tested here as well as below, because a handover may have replaced the save
    // while this upload waited for a purchase or the passbook.
    if (!player_.db.isLocked()) {
      network_.tryPost(scope_, "/gameData", gameDataKeys(), {});
    }
  };
  // Without a passbook what is due stays due here, and the rest of the save still goes.
  if (admit("uploadGameData") && !player_.db.isLocked()) {
    afterPurchase([this, upload] {
      payDueGoods({upload, [upload](const std::string&) { upload(); }});
    });
  }
}

void User::handover(Scope& scope, const std::string& handoverId, const std::string& handoverCode,
                    const Outcome<>& outcome) {
  if (player_.db.isLocked()) {
    outcome.onFailure(ERR_FAILED);
    return;
  }
  // The goods of the purchase belong to the save that is out, and would go with it.
  if (coinPassbook.isPurchasing()) {
    log::print("a purchase is out, so the save is not replaced yet");
    outcome.onFailure(ERR_PURCHASE_OUT);
    return;
  }
  Query keys = deviceKeys(DeviceKeys::all);
  keys["handoverId"] = handoverId;
  keys["handoverCode"] = handoverCode;
  // The count wraps the outcome that is tied to the caller's scope, and the request runs in
  // scope_, so the bookkeeping does not hang on the screen that asked.
  network_.tryGet(scope_, "/handover", keys,
                  [this, outcome = whileHandoverOut(outcome.within(scope))](const Reply& reply) {
                    if (reply.isOk() && restore(reply.json()["gameData"])) {
                      outcome.onSuccess();
                    } else {
                      // A good reply whose save could not be restored ends here too, which is what
                      // the fallback ERR_FAILED is for.
                      outcome.onFailure(reply.errorCode(ERR_FAILED));
                    }
                  });
}

bool User::restore(const JsonReader& gameData) {
  Database& db = player_.db;
  const auto replaceTables = [&] {
    // Existing tables are emptied first, since the new save may lack some of them. With tables a
    // and b here and only a in the reply, b ends empty instead of keeping old data.
    for (const std::string& table : db.getTableNames()) {
      if (isHandedOver(table)) {
        db.update(table, Json::object());
      }
    }
    for (const auto& [table, document] : gameData.members()) {
      // The reply may name a table that this device does not have yet.
      db.createTable(table);
      db.update(table, document.raw());
    }
  };
  if (db.isLocked() || !isSave(gameData) || !db.tryTransaction(replaceTables)) {
    return false;
  }
  isHandoverDone_ = true;
  // The lock follows the committed transaction. From then on uploadGameData sends nothing and
  // another handover is refused.
  db.lock();
  return true;
}

}  // namespace zq
