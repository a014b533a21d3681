#include "model/coin_passbook.hpp"

#include <nlohmann/json.hpp>

#include "core/json_writing.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"
#include "model/product_item_bag.hpp"
#include "model/wallet.hpp"
#include "util/analytics.hpp"

namespace zq {

VantorProduct VantorProduct::read(const JsonReader& json) {
  return {.productIdentifier = json["productIdentifier"].text(),
          .title = json["title"].text(""),
          .description = json["description"].text(""),
          .thumbnail = json["thumbnail"].text(""),
          .isLarge = json["isLarge"].flag(),
          .tutorialId = json["tutorialId"].text(""),
          .price = json["price"].integer(),
          .isOneTime = json["isOneTime"].flag(),
          .items = json["items"].list(ItemEntry::read)};
}

CoinPassbook::Pending CoinPassbook::Pending::read(const JsonReader& json) {
  return {json["zougenId"].text(),
          {.productIdentifier = json["productIdentifier"].text(),
           .isOneTime = json["isOneTime"].flag(),
           .items = json["items"].list(ItemEntry::read)}};
}

Json CoinPassbook::Pending::toJson() const {
  return {{"zougenId", zougenId},
          {"productIdentifier", product.productIdentifier},
          {"isOneTime", product.isOneTime},
          {"items", toJsonList(product.items)}};
}

CoinPassbook::CoinPassbook(PlayerState& player)
    : player_(player),
      pendingDocument_(player.db, PENDING_TABLE),
      pending_(pendingDocument_.read().list(Pending::read)),
      scope_(player.services.scheduler) {}

bool CoinPassbook::isPurchased(const std::string& productIdentifier) const {
  return contains(recordAbstracts_, "purchase:" + productIdentifier);
}

void CoinPassbook::setUserData(std::string id, std::string token) {
  userId_ = std::move(id);
  userToken_ = std::move(token);
}

CoinBalances CoinBalances::read(const JsonReader& json) {
  return {
      json["paidBalance"].integer(0), json["freeBalance"].integer(0),
      json["records"].list([](const JsonReader& record) { return record["abstract"].text(""); })};
}

void CoinPassbook::setData(const JsonReader& data) {
  if (data.exists()) {
    setData(CoinBalances::read(data));
  }
}

void CoinPassbook::setData(CoinBalances balances) {
  paidBalance_ = balances.paidBalance;
  freeBalance_ = balances.freeBalance;
  recordAbstracts_ = std::move(balances.recordAbstracts);
  player_.services.analytics.setUserProperties("own_coin", getBalance());
  for (const Pending& purchase : std::vector(pending_)) {
    askAgain(purchase);
  }
  payInBoughtProducts();
  dataSet.emit(*this);
}

void CoinPassbook::setProducts(std::vector<VantorProduct> products) {
  vantorProducts_ = std::move(products);
  payInBoughtProducts();
  productsSet.emit(vantorProducts_);
}

void CoinPassbook::purchaseVantorProduct(const VantorProduct& product, const std::string& zougenId,
                                         Callback<const PurchaseResult&> onComplete) {
  const Pending purchase{zougenId, product};
  // Saved before it is sent: the coins may be taken even if no reply comes.
  pending_.push_back(purchase);
  pendingDocument_.write(toJsonList(pending_));
  const auto onReply = [=, this](const Reply& reply) {
    const JsonReader json = reply.json();
    if (!reply.isOk() || !json.exists()) {
      if (json["errorCode"].isText()) {
        forget(zougenId);
      }
      onComplete({.errorCode = reply.errorCode()});
      return;
    }
    // The coins are spent, so the goods are due even if the new balance cannot be read.
    deliver(purchase);
    scope_.scheduler().protect([&] { setData(json["coinPassbook"]); });
    onComplete({.isSuccess = true});
  };
  post(purchase, onReply);
}

void CoinPassbook::post(const Pending& purchase, Callback<const Reply&> onReply) {
  const Query keys{{"productIdentifier", purchase.product.productIdentifier},
                   {"zougenId", purchase.zougenId},
                   {"userId", userId_},
                   {"userToken", userToken_}};
  player_.services.network.tryPost(scope_, "/productPurchases", keys, onReply);
}

void CoinPassbook::askAgain(const Pending& purchase) {
  if (userId_.empty() || !askedAgain_.insert(purchase.zougenId).second) {
    return;
  }
  log::print("a purchase whose reply was lost is asked again:", purchase.zougenId);
  post(purchase, [this, purchase](const Reply& reply) {
    askedAgain_.erase(purchase.zougenId);
    const JsonReader json = reply.json();
    const std::string errorCode = reply.errorCode();
    if (reply.isOk() && json.exists()) {
      deliver(purchase);
      scope_.scheduler().protect([&] { setData(json["coinPassbook"]); });
    } else if (errorCode == "duplicated_zougen_id") {
      deliver(purchase);
    } else if (!errorCode.empty()) {
      forget(purchase.zougenId);
    }
  });
}

void CoinPassbook::deliver(const Pending& purchase) {
  player_.db.transaction([&] {
    // A one-time product may have been paid in from the server's records meanwhile.
    if (!purchase.product.isOneTime || holdsGoodsOf(purchase.product) != true) {
      payIn(purchase.product);
    }
    forget(purchase.zougenId);
  });
}

void CoinPassbook::forget(const std::string& zougenId) {
  std::erase_if(pending_, [&](const Pending& purchase) { return purchase.zougenId == zougenId; });
  pendingDocument_.write(toJsonList(pending_));
}

/// A product's goods are paid in all at once, so those of the product item bag tell whether it was.
/// Nothing when it has none.
std::optional<bool> CoinPassbook::holdsGoodsOf(const VantorProduct& product) {
  std::optional<bool> holds;
  for (const ItemEntry& item : product.items) {
    if (item.type == ItemEntry::TYPE_PRODUCT_ITEM) {
      holds = holds.value_or(true) && player_.productItemBag().hasItem(item.itemId);
    }
  }
  return holds;
}

void CoinPassbook::payInBoughtProducts() {
  for (const VantorProduct& product : vantorProducts_) {
    if (product.isOneTime && isPurchased(product.productIdentifier) &&
        holdsGoodsOf(product) == false) {
      log::print("a purchase whose reply was lost is paid in:", product.productIdentifier);
      payIn(product);
    }
  }
}

void CoinPassbook::payIn(const VantorProduct& product) {
  player_.db.transaction([&] {
    player_.wallet().addItems(product.items);
    for (const ItemEntry& item : product.items) {
      if (item.type == ItemEntry::TYPE_PRODUCT_ITEM) {
        player_.productItemBag().add(item);
      }
    }
  });
  player_.services.analytics.logEvent("vantor_shop_buy",
                                      {{"product_id", product.productIdentifier}});
}

}  // namespace zq
