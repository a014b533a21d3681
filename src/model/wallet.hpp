// The player's lottery tickets, money and life tickets.
#pragma once

#include "core/signal.hpp"
#include "model/item_entry.hpp"
#include "model/saved_document.hpp"

namespace zq {

class Analytics;

/// Signed amounts.
struct WalletChange {
  int fukubikiken = 0;
  int money = 0;
  int lifeTicket = 0;
};

struct WalletResult {
  bool isError = false;
  /// "fukubikiken-shortage", "money-shortage" or "lifeTicket-shortage": the first that applies.
  std::string errorCode;
};

/// No count ever falls below zero.
class Wallet {
public:
  Wallet(Database& db, Analytics& analytics);

  int fukubikiken() const { return counts_.fukubikiken; }
  int money() const { return counts_.money; }
  int lifeTicket() const { return counts_.lifeTicket; }

  /// Applies every change, or none when one of them would overdraw.
  [[nodiscard]] WalletResult add(const WalletChange& change);
  /// `add` for a reward, which nobody expects to be refused.
  void earn(const WalletChange& reward);
  /// Takes the entries of the wallet's type as one change.
  void addItems(const std::vector<ItemEntry>& entries);
  void save();

  /// After every accepted change, even one of nothing, once it is saved.
  Signal<const Wallet&> added;

private:
  SavedDocument document_;
  Analytics& analytics_;
  WalletChange counts_;
};

}  // namespace zq
