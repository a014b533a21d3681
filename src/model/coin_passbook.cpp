#include "model/coin_passbook.hpp"

#include "core/lists.hpp"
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

CoinPassbook::CoinPassbook(PlayerState& player)
    : player_(player), scope_(player.services.scheduler) {}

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
  dataSet.emit(*this);
}

void CoinPassbook::setProducts(std::vector<VantorProduct> products) {
  vantorProducts_ = std::move(products);
  productsSet.emit(vantorProducts_);
}

void CoinPassbook::purchaseVantorProduct(const VantorProduct& product, const std::string& zougenId,
                                         Callback<const PurchaseResult&> onComplete) {
  const Query keys{{"productIdentifier", product.productIdentifier},
                   {"zougenId", zougenId},
                   {"userId", userId_},
                   {"userToken", userToken_}};
  const auto onReply = [=, this](const Reply& reply) {
    const JsonReader json = reply.json();
    if (!reply.isOk() || !json.exists()) {
      onComplete({.errorCode = reply.errorCode()});
      return;
    }
    // The coins are spent, so the goods are due even if the new balance cannot be read.
    scope_.scheduler().protect([&] { setData(json["coinPassbook"]); });
    payIn(product);
    onComplete({.isSuccess = true});
  };
  player_.services.network.tryPost(scope_, "/productPurchases", keys, onReply);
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
