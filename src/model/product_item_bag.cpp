/*
 * Holds uncounted items in memory, backed by one saved list that is read at construction. An add
 * updates the list, writes it whole and only then signals, so listeners find the item already
 * held.
 */
#include "model/product_item_bag.hpp"

#include "config/settings.hpp"
#include "core/json_writing.hpp"
#include "core/lists.hpp"
#include "model/player_state.hpp"

namespace zq {

ProductItemBag& PlayerState::productItemBag() {
  return model<ProductItemBag>(db, services.settings.itemIdRemoveAds);
}

// data_ is filled from document_, so document_ must stay declared before it in the class.
ProductItemBag::ProductItemBag(Database& db, std::string itemIdRemoveAds)
    : document_(db, "product_items", DocumentKind::list),
      itemIdRemoveAds_(std::move(itemIdRemoveAds)),
      data_(document_.read().list(ItemEntry::read)) {}

void ProductItemBag::add(const ItemEntry& productItem) {
  if (!hasItem(productItem.itemId)) {
    data_.push_back(productItem);
  }
  save();
  // For an item already held, the signal carries the new entry while the list keeps the old one.
  added.emit(productItem);
}

bool ProductItemBag::hasItem(std::string_view itemId) const {
  return findBy(data_, &ItemEntry::itemId, itemId) != nullptr;
}

void ProductItemBag::save() {
  document_.write(toJsonList(data_));
}

}  // namespace zq
