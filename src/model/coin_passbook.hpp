// The player's coins, which live on the game server, and the products that they buy.
#pragma once

#include <optional>

#include "core/signal.hpp"
#include "model/item_entry.hpp"
#include "model/saved_document.hpp"

namespace zq {

class PlayerState;
struct Reply;

struct VantorProduct {
  static VantorProduct read(const JsonReader& json);

  std::string productIdentifier;
  std::string title;
  /// A "*" switches the highlight.
  std::string description;
  /// A frame of the common atlas.
  std::string thumbnail;
  bool isLarge = false;
  /// Empty for none.
  std::string tutorialId;
  int price = 0;
  bool isOneTime = false;
  std::vector<ItemEntry> items;
};

struct PurchaseResult {
  bool isSuccess = false;
  /// Empty on success, and when no readable reply came.
  std::string errorCode;
  /// "auth" for a purchase refused before login.
  std::string phase;
};

/// One record of the server's passbook.
struct CoinRecord {
  std::string abstract;
  /// The purchase's id, when the record is of a purchase and the server names it.
  std::optional<std::string> zougenId;
};

/// The server's passbook, as a reply carries it.
struct CoinBalances {
  static CoinBalances read(const JsonReader& json);

  int paidBalance = 0;
  int freeBalance = 0;
  std::vector<CoinRecord> records;
};

/// A copy of the server's account, which is never saved. A purchase is posted once and never
/// again: what is saved is each purchase from its sending until its goods are paid in or the server
/// refuses it, so that one whose reply was lost is paid in when a later passbook shows it, by its
/// zougenId (or, from a server whose records name none, a one-time product by its record).
/// The save also keeps the ids of the account's purchases whose goods it holds, and they travel
/// with it: a save restored from a copy pays in each purchase of the server's records that the copy
/// had not paid. Paying the goods in, noting the id and forgetting the purchase are one
/// transaction, so each is paid once.
class CoinPassbook {
public:
  /// Purchases whose goods are not yet paid in. They are not handed over with the save, and a
  /// restore empties the table: the restored save finds those of its account in the server's
  /// records, since its list of paid purchases lacks them.
  static constexpr char PENDING_TABLE[] = "pending_purchases";
  /// The account whose purchases the save has paid, and their ids. Handed over with the save.
  static constexpr char PAID_TABLE[] = "paid_purchases";

  explicit CoinPassbook(PlayerState& player);

  int freeBalance() const { return freeBalance_; }
  int paidBalance() const { return paidBalance_; }
  int getBalance() const { return freeBalance_ + paidBalance_; }
  bool hasEnoughCoins(const VantorProduct& product) const { return product.price <= getBalance(); }
  bool isPurchased(const std::string& productIdentifier) const;
  const std::vector<VantorProduct>& vantorProducts() const { return vantorProducts_; }

  /// One purchase at a time: true from its posting until its reply, or its failure, is in.
  bool isPurchasing() const { return outgoing_.has_value(); }
  /// Whether some purchase was sent whose outcome is not yet known.
  bool hasDuePurchases() const { return !pending_.empty(); }
  /// Whether a purchase with that id was sent and its outcome is not yet known.
  bool isPending(std::string_view zougenId) const;
  /// Whether a purchase still due or a record of the server's passbook holds the id, so that a new
  /// purchase may not take it.
  bool isIdTaken(std::string_view zougenId) const;

  void setUserData(std::string id, std::string token);
  /// Takes the server's passbook; an absent one is ignored. It then pays in the purchases whose
  /// replies were lost and that its records show, and a one-time product that the server has on its
  /// records while the save lacks its goods.
  void setData(const JsonReader& data);
  void setData(CoinBalances balances);
  void setProducts(std::vector<VantorProduct> products);

  /// The goods are paid in whatever screen is up when the reply comes. Not while another is out,
  /// nor with an id that is taken.
  void purchaseVantorProduct(const VantorProduct& product, const std::string& zougenId,
                             Callback<const PurchaseResult&> onComplete);

  Signal<const CoinPassbook&> dataSet;
  Signal<const std::vector<VantorProduct>&> productsSet;
  /// A purchase whose reply was lost has been paid in, from a later passbook.
  Signal<const VantorProduct&> latePurchasePaid;

private:
  struct Pending {
    static Pending read(const JsonReader& json);
    Json toJson() const;

    std::string zougenId;
    VantorProduct product;
  };

  /// How it is known that the server carried a purchase out.
  enum class Proof {
    /// Its own reply, or a record that names its id.
    itself,
    /// A record of its one-time product, which may be of an earlier purchase of it.
    product
  };

  void post(const Pending& purchase, Callback<const Reply&> onReply);
  void payInShown(const std::vector<CoinRecord>& records);
  void readPaidList();
  bool isPaid(const std::string& zougenId) const;
  void notePaid(const std::string& zougenId);
  void startPaidList();
  void payInUnpaid();
  const VantorProduct* findProduct(const std::string& abstract) const;
  bool deliver(const std::string& zougenId, Proof proof);
  void forget(const std::string& zougenId);
  void payInBoughtProducts();
  std::optional<bool> holdsGoodsOf(const VantorProduct& product);
  void payIn(const VantorProduct& product);

  PlayerState& player_;
  int freeBalance_ = 0;
  int paidBalance_ = 0;
  std::vector<CoinRecord> records_;
  std::vector<VantorProduct> vantorProducts_;
  SavedDocument pendingDocument_;
  std::vector<Pending> pending_;
  SavedDocument paidDocument_;
  /// Whose purchases `paid_` names; a list of another account, or none, is started anew from the
  /// next passbook.
  std::optional<std::string> paidAccount_;
  std::vector<std::string> paid_;
  /// The id of the purchase that is out.
  std::optional<std::string> outgoing_;
  std::string userId_;
  std::string userToken_;
  Scope scope_;
};

}  // namespace zq
