#include "model/coin_passbook.hpp"

#include <algorithm>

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

namespace {

/// Begins the record of a purchase, which the product's id follows.
constexpr std::string_view PURCHASE = "purchase:";

}  // namespace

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
           .title = json["title"].text(""),
           .isOneTime = json["isOneTime"].flag(),
           .items = json["items"].list(ItemEntry::read)}};
}

Json CoinPassbook::Pending::toJson() const {
  return {{"zougenId", zougenId},
          {"productIdentifier", product.productIdentifier},
          {"title", product.title},
          {"isOneTime", product.isOneTime},
          {"items", toJsonList(product.items)}};
}

CoinPassbook::CoinPassbook(PlayerState& player)
    : player_(player),
      pendingDocument_(player.db, PENDING_TABLE, DocumentKind::list),
      pending_(pendingDocument_.read().list(Pending::read)),
      paidDocument_(player.db, PAID_TABLE),
      scope_(player.services.scheduler) {
  readPaidList();
}

/// A list that cannot be read whole is taken as none: without the id that it lost, it would have
/// that purchase paid again. It is started anew from the next passbook.
void CoinPassbook::readPaidList() {
  const JsonReader paid = paidDocument_.read();
  const JsonReader ids = paid["zougenIds"];
  // A restore from a copy without the list empties the table.
  if (!paid["userId"].exists() && !ids.exists()) {
    return;
  }
  if (!paid["userId"].isText() || !ids.isList() ||
      !std::ranges::all_of(ids.items(), &JsonReader::isText)) {
    log::warn("the list of paid purchases cannot be read, so it is started anew");
    return;
  }
  paidAccount_ = paid["userId"].text();
  paid_ = ids.texts();
}

bool CoinPassbook::isPurchased(const std::string& productIdentifier) const {
  return findBy(records_, &CoinRecord::abstract, std::string(PURCHASE) + productIdentifier) !=
         nullptr;
}

bool CoinPassbook::isPending(std::string_view zougenId) const {
  return findBy(pending_, &Pending::zougenId, zougenId) != nullptr;
}

bool CoinPassbook::isIdTaken(std::string_view zougenId) const {
  return isPending(zougenId) || findBy(records_, &CoinRecord::zougenId, zougenId) != nullptr;
}

void CoinPassbook::setUserData(std::string id, std::string token) {
  userId_ = std::move(id);
  userToken_ = std::move(token);
}

CoinBalances CoinBalances::read(const JsonReader& json) {
  return {json["paidBalance"].integer(0), json["freeBalance"].integer(0),
          json["records"].list([](const JsonReader& record) {
            return CoinRecord{record["abstract"].text(""), record["zougenId"].maybeText()};
          })};
}

void CoinPassbook::setData(const JsonReader& data) {
  if (data.exists()) {
    setData(CoinBalances::read(data));
  }
}

void CoinPassbook::setData(CoinBalances balances) {
  paidBalance_ = balances.paidBalance;
  freeBalance_ = balances.freeBalance;
  records_ = std::move(balances.records);
  player_.services.analytics.setUserProperties("own_coin", getBalance());
  if (paidAccount_ != userId_) {
    startPaidList();
  }
  payInShown(records_);
  payInUnpaid();
  payInBoughtProducts();
  dataSet.emit(*this);
}

void CoinPassbook::setProducts(std::vector<VantorProduct> products) {
  vantorProducts_ = std::move(products);
  payInUnpaid();
  payInBoughtProducts();
  productsSet.emit(vantorProducts_);
}

void CoinPassbook::purchaseVantorProduct(const VantorProduct& product, const std::string& zougenId,
                                         Callback<const PurchaseResult&> onComplete) {
  require(!outgoing_, "a purchase is already out");
  // A record or a due purchase with the same id would be taken for this one.
  require(!isIdTaken(zougenId), "the purchase id is taken");
  const Pending purchase{zougenId, product};
  // Saved before it is sent: the coins may be taken even if no reply comes, and goods that only
  // this run knew are due would be lost with it.
  pending_.push_back(purchase);
  if (!player_.db.tryTransaction([&] { pendingDocument_.write(toJsonList(pending_)); })) {
    pending_.pop_back();
    log::warn("the purchase cannot be saved, so it is not sent:", product.productIdentifier);
    onComplete({});
    return;
  }
  outgoing_ = zougenId;
  const auto onReply = [=, this](const Reply& reply) {
    outgoing_.reset();
    const JsonReader json = reply.json();
    if (reply.isOk() && json.exists()) {
      // The coins are spent, so the goods are due even if the new balance cannot be read.
      deliver(zougenId, Proof::itself);
      scope_.scheduler().protect([&] { setData(json["coinPassbook"]); });
      onComplete({.isSuccess = true});
    } else if (!isPending(zougenId)) {
      // A passbook that came meanwhile showed it done, and its goods are paid in.
      onComplete({.isSuccess = true});
    } else if (reply.status >= 400 && reply.status < 500 && json["errorCode"].isText()) {
      // A refusal took nothing.
      forget(zougenId);
      onComplete({.errorCode = reply.errorCode()});
    } else {
      // Without a readable reply, or after a failure of the server itself, the coins may have
      // been taken: the purchase stays saved, unsent, for a later passbook to show whether the
      // server carried it out.
      onComplete({});
    }
  };
  post(purchase, onReply);
}

void CoinPassbook::post(const Pending& purchase, Callback<const Reply&> onReply) {
  const Query keys{{"productIdentifier", purchase.product.productIdentifier},
                   {"zougenId", purchase.zougenId},
                   {"userId", userId_},
                   {"userToken", userToken_}};
  player_.services.network.postOnce(scope_, "/productPurchases", keys, onReply);
}

/// A record names the purchase by its id and its product; a server whose records name no ids
/// shows only that a one-time product was bought. Nothing is paid, nor told, while the database is
/// locked after a restore: the restored save pays it at the next start.
void CoinPassbook::payInShown(const std::vector<CoinRecord>& records) {
  if (player_.db.isLocked()) {
    return;
  }
  for (const Pending& purchase : std::vector(pending_)) {
    const std::string abstract = std::string(PURCHASE) + purchase.product.productIdentifier;
    std::optional<Proof> proof;
    for (const CoinRecord& record : records) {
      if (record.abstract != abstract) {
        continue;
      }
      if (record.zougenId == purchase.zougenId) {
        proof = Proof::itself;
      } else if (!record.zougenId && purchase.product.isOneTime) {
        proof = proof.value_or(Proof::product);
      }
    }
    // The purchase that is out tells of itself when its reply comes.
    if (proof && deliver(purchase.zougenId, *proof) && outgoing_ != purchase.zougenId) {
      log::print("a purchase whose reply was lost is paid in:", purchase.zougenId);
      latePurchasePaid.emit(purchase.product);
    }
  }
}

/// Forgets the purchase, and answers whether its goods were paid in now: not when it was paid in
/// or refused before, nor when a one-time product known only by its record was paid in meanwhile
/// (from the server's records, or its goods came otherwise).
bool CoinPassbook::deliver(const std::string& zougenId, Proof proof) {
  const Pending* found = findBy(pending_, &Pending::zougenId, zougenId);
  if (!found) {
    return false;
  }
  const Pending purchase = *found;
  const bool isDue = proof == Proof::itself || holdsGoodsOf(purchase.product) != true;
  player_.db.transaction([&] {
    if (isDue) {
      payIn(purchase.product);
    }
    notePaid(zougenId);
    forget(zougenId);
  });
  return isDue;
}

bool CoinPassbook::isPaid(const std::string& zougenId) const {
  return std::ranges::find(paid_, zougenId) != paid_.end();
}

/// A list not started for this account is never written: it would read as complete, and every
/// purchase that it lacks would be paid again. Until it starts, the purchase is known as paid by
/// its record, which no due purchase holds any more.
void CoinPassbook::notePaid(const std::string& zougenId) {
  if (paidAccount_ != userId_) {
    return;
  }
  if (!isPaid(zougenId)) {
    paid_.push_back(zougenId);
  }
  paidDocument_.write({{"userId", userId_}, {"zougenIds", paid_}});
}

/// A save of an earlier version, or of another account, has paid what the account's records show
/// so far, but for the purchases whose outcome it still awaits.
void CoinPassbook::startPaidList() {
  paidAccount_ = userId_;
  paid_.clear();
  for (const CoinRecord& record : records_) {
    if (record.zougenId && record.abstract.starts_with(PURCHASE) && !isPending(*record.zougenId)) {
      paid_.push_back(*record.zougenId);
    }
  }
  paidDocument_.write({{"userId", userId_}, {"zougenIds", paid_}});
}

/// The server's records name every purchase of the account, and the save those it has paid: what
/// a restore brought back from an earlier copy, or emptied from the due ones, is paid in here. A
/// product that the list does not hold yet is paid when the list comes.
void CoinPassbook::payInUnpaid() {
  // A restored save is no longer this run's to write.
  if (player_.db.isLocked() || paidAccount_ != userId_) {
    return;
  }
  for (const CoinRecord& record : std::vector(records_)) {
    const VantorProduct* product = findProduct(record.abstract);
    if (!record.zougenId || !product || isPending(*record.zougenId) || isPaid(*record.zougenId)) {
      continue;
    }
    const bool isDue = !product->isOneTime || holdsGoodsOf(*product) != true;
    const VantorProduct paid = *product;
    player_.db.transaction([&] {
      if (isDue) {
        payIn(paid);
      }
      notePaid(*record.zougenId);
    });
    if (isDue) {
      log::print("a purchase that the save had not paid is paid in:", *record.zougenId);
      latePurchasePaid.emit(paid);
    }
  }
}

const VantorProduct* CoinPassbook::findProduct(const std::string& abstract) const {
  if (!abstract.starts_with(PURCHASE)) {
    return nullptr;
  }
  return findBy(vantorProducts_, &VantorProduct::productIdentifier,
                std::string_view(abstract).substr(PURCHASE.size()));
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
  if (player_.db.isLocked()) {
    return;
  }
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
