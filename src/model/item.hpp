// The evidence of one episode.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Item {
  static Item read(const JsonReader& json);

  std::string imagePath() const { return "image/item/" + image; }

  std::string itemId;
  std::string name;
  std::string description;
  std::string image;
};

/// Ids that name no item are skipped.
struct Items : Catalogue<Items, Item> {
  using Catalogue::Catalogue;

  const Item* findByItemId(std::string_view id) const { return findBy(data, &Item::itemId, id); }
  /// In catalogue order, each once.
  std::vector<Item> findByItemIds(const std::vector<std::string>& ids) const;
  /// In the order of the ids.
  std::vector<Item> findInOrder(const std::vector<std::string>& ids) const;
};

}  // namespace zq
