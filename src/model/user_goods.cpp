// What the server holds for the user: coins and presents.
#include "config/settings.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "core/random.hpp"
#include "model/player_state.hpp"
#include "model/user.hpp"
#include "util/analytics.hpp"

namespace zq {

namespace {

constexpr int MAX_TRANSACTION_NUMBER = 100'000;
/// A transaction id may by chance be one that was used before.
constexpr int PURCHASE_ATTEMPTS = 2;
/// Draws for an id that no purchase whose outcome is unknown, and no record, holds.
constexpr int ID_DRAWS = 10;

}  // namespace

void User::syncCoinPassbook() {
  if (!admit("syncCoinPassbook")) {
    return;
  }
  network_.tryGet(scope_, "/coinPassbook", authorize(), [this](const Reply& reply) {
    if (reply.isOk()) {
      coinPassbook.setData(reply.json()["coinPassbook"]);
    }
  });
}

void User::purchaseVantorProduct(const VantorProduct& product) {
  if (!admit("purchaseVantorProduct")) {
    purchaseAnswered.emit({.errorCode = ERR_NOT_LOGGED_IN, .phase = "auth"});
  } else if (coinPassbook.isPurchasing()) {
    log::print("a purchase is out, so another is not sent:", product.productIdentifier);
  } else if (handoversOut_ > 0) {
    // The goods would go into a save that is being replaced, or miss the one given a code.
    log::print("a handover is out, so the purchase is not sent:", product.productIdentifier);
    purchaseAnswered.emit({.errorCode = ERR_HANDOVER_OUT});
  } else {
    purchase(product, PURCHASE_ATTEMPTS);
  }
}

/// With nothing ever sent again, "duplicated_zougen_id" means that another purchase drew the same
/// number, so the purchase is sent once more with a new one.
void User::purchase(const VantorProduct& product, int attemptsLeft) {
  std::string zougenId;
  for (int draw = 0; draw < ID_DRAWS && (zougenId.empty() || coinPassbook.isIdTaken(zougenId));
       ++draw) {
    zougenId = fmt::format("tr_{}", services_.random.between(1, MAX_TRANSACTION_NUMBER));
  }
  // A taken id would be taken for the purchase that holds it.
  if (coinPassbook.isIdTaken(zougenId)) {
    log::warn("no free purchase id, so the purchase is not sent:", product.productIdentifier);
    purchaseAnswered.emit({});
    return;
  }
  coinPassbook.purchaseVantorProduct(product, zougenId, [=, this](const PurchaseResult& result) {
    if (result.errorCode == "duplicated_zougen_id" && attemptsLeft > 1) {
      purchase(product, attemptsLeft - 1);
    } else {
      purchaseAnswered.emit(result);
    }
  });
}

bool User::isRewardAdsEnabled() {
  return admit("isRewardAdsEnabled") && isInServedCountry() &&
         services_.settings.isRewardAdsEnabled;
}

void User::syncUserPresents() {
  if (!admit("syncUserPresents")) {
    return;
  }
  network_.tryGet(scope_, "/userPresents", authorize(), [this](const Reply& reply) {
    if (!reply.isOk()) {
      return;
    }
    // A list that cannot be read leaves the one before, as a failed fetch does.
    try {
      userPresents.setData(reply.json());
    } catch (const JsonError& error) {
      log::warn(error.what());
      return;
    }
    if (isReceiptListLost_) {
      countOfferedPresentsAsReceived();
    }
    presentsSynced.emit();
  });
}

void User::countOfferedPresentsAsReceived() {
  const std::string now = services_.clock.format(services_.clock.now());
  for (const UserPresent& present : userPresents.data) {
    if (!isReceivedPresent(present.presentId)) {
      log::print("受け取り記録が失われたため受け取り済みとします", present.presentId);
      receivedPresents_.push_back({present.presentId, std::nullopt, now});
    }
  }
  isReceiptListLost_ = false;
  save();
}

std::vector<UserPresent> User::getReceivablePresents() const {
  std::vector<UserPresent> presents = userPresents.data;
  std::erase_if(presents, [this](const UserPresent& present) {
    return isReceivedPresent(present.presentId);
  });
  return presents;
}

bool User::isReceivedPresent(std::string_view presentId) const {
  return findBy(receivedPresents_, &ReceivedPresent::presentId, presentId) != nullptr;
}

bool User::receivePresent(const std::string& presentId, std::optional<std::string> selected,
                          const Callback<>& grant) {
  if (!admit("receivePresent") || isReceivedPresent(presentId)) {
    return false;
  }
  const ReceivedPresent receipt{presentId, std::move(selected),
                                services_.clock.format(services_.clock.now())};
  player_.db.transaction([&] {
    grant();
    receivedPresents_.push_back(receipt);
    save();
  });
  services_.analytics.logEvent("receive_present", {{"present_id", receipt.presentId}});
  presentReceived.emit(receipt);
  return true;
}

}  // namespace zq
