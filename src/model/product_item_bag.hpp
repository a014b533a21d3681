// What the player owns without a count: the ad removal and the fanbooks.
#pragma once

#include "core/signal.hpp"
#include "model/item_entry.hpp"
#include "model/saved_document.hpp"

namespace zq {

class ProductItemBag {
public:
  ProductItemBag(Database& db, std::string itemIdRemoveAds);

  /// Keeps the first record of each item id. A fanbook is `{.itemId = id}`.
  void add(const ItemEntry& productItem);
  bool hasItem(std::string_view itemId) const;
  bool hasRemoveAdsItem() const { return hasItem(itemIdRemoveAds_); }
  /// In order of arrival.
  const std::vector<ItemEntry>& data() const { return data_; }
  void save();

  /// After every `add`, even of an item that was already held.
  Signal<const ItemEntry&> added;

private:
  SavedDocument document_;
  std::string itemIdRemoveAds_;
  std::vector<ItemEntry> data_;
};

}  // namespace zq
