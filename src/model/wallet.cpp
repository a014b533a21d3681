/*
 * Holds the three counts in memory, with a copy in the saved document "wallet". The constructor
 * reads that copy, and from then on add is what changes the counts: earn and addItems both end
 * there. An accepted change goes to memory, then analytics, then the document, then the listeners
 * of added.
 */
#include "model/wallet.hpp"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "model/player_state.hpp"
#include "util/analytics.hpp"

namespace zq {
namespace {

/// Amounts come from the server too: a sum stops at the ends of the range.
int sum(int a, int b) {
  return static_cast<int>(std::clamp<long>(long{a} + b, INT_MIN, INT_MAX));
}

}  // namespace

Wallet& PlayerState::wallet() {
  return model<Wallet>(db, services.analytics);
}

Wallet::Wallet(Database& db, Analytics& analytics)
    : document_(db, "wallet"), analytics_(analytics) {
  const JsonReader saved = document_.read();
  counts_ = {.fukubikiken = readCount(saved["fukubikiken"]),
             .money = readCount(saved["money"]),
             .lifeTicket = readCount(saved["lifeTicket"])};
}

WalletResult Wallet::add(const WalletChange& change) {
  const WalletChange counts{.fukubikiken = sum(fukubikiken(), change.fukubikiken),
                            .money = sum(money(), change.money),
                            .lifeTicket = sum(lifeTicket(), change.lifeTicket)};
  // All three sums are tested before counts_ is touched, so a refusal changes nothing. Spending 5
  // of 5 leaves 0 and passes; with 5 money and no life tickets, a change of -10 and -1 reports
  // only the money.
  if (counts.fukubikiken < 0) {
    return {true, "fukubikiken-shortage"};
  }
  if (counts.money < 0) {
    return {true, "money-shortage"};
  }
  if (counts.lifeTicket < 0) {
    return {true, "lifeTicket-shortage"};
  }
  counts_ = counts;
  analytics_.setUserProperties("own_money", money());
  analytics_.setUserProperties("own_life_ticket", lifeTicket());
  analytics_.setUserProperties("own_fukubikiken", fukubikiken());
  // Saved before it is announced, so that what listeners do cannot keep the change from the save.
  save();
  added.emit(*this);
  return {};
}

void Wallet::earn(const WalletChange& reward) {
  // A refused reward is dropped whole: nothing is stored, saved or announced.
  std::ignore = add(reward);
}

void Wallet::addItems(const std::vector<ItemEntry>& entries) {
  // Entries for the same item add up, so money of 3 and 4 makes 7; an item without entries counts
  // 0.
  const auto total = [&](std::string_view itemId) {
    int amount = 0;
    for (const ItemEntry& entry : entries) {
      if (entry.type == ItemEntry::TYPE_WALLET && entry.itemId == itemId) {
        amount = sum(amount, entry.num);
      }
    }
    return amount;
  };
  earn({.fukubikiken = total(ItemEntry::FUKUBIKIKEN),
        .money = total(ItemEntry::MONEY),
        .lifeTicket = total(ItemEntry::LIFE_TICKET)});
}

void Wallet::save() {
  document_.write(
      {{"fukubikiken", fukubikiken()}, {"money", money()}, {"lifeTicket", lifeTicket()}});
}

}  // namespace zq
