// Goods handed to the player, as products, presents and rewards list them.
#pragma once

#include "core/json.hpp"

namespace zq {

struct ItemEntry {
  static constexpr char TYPE_WALLET[] = "wallet";
  static constexpr char TYPE_PRODUCT_ITEM[] = "product_item_bag";
  static constexpr char TYPE_FANBOOK[] = "fanbook";

  // The item ids of the wallet's type.
  static constexpr char FUKUBIKIKEN[] = "福引券";
  static constexpr char MONEY[] = "マネー";
  static constexpr char LIFE_TICKET[] = "ライフチケット";

  static ItemEntry read(const JsonReader& json);
  /// Only the item id when the entry has no type.
  Json toJson() const;
  bool operator==(const ItemEntry&) const = default;

  std::string type;
  std::string itemId;
  int num = 0;
};

}  // namespace zq
