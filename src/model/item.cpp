/*
 * Reads items and looks them up by id, walking either the catalogue or the ids.
 */
#include "model/item.hpp"

namespace zq {

Item Item::read(const JsonReader& json) {
  return {.itemId = json["itemId"].text(),
          .name = json["name"].text(),
          .description = json["description"].text(),
          .image = json["image"].text()};
}

std::vector<Item> Items::findByItemIds(const std::vector<std::string>& ids) const {
  std::vector<Item> found;
  // If the catalogue lists a before b, the ids b, a, b give a, b.
  std::ranges::copy_if(data, std::back_inserter(found),
                       [&](const Item& item) { return contains(ids, item.itemId); });
  return found;
}

std::vector<Item> Items::findInOrder(const std::vector<std::string>& ids) const {
  std::vector<Item> found;
  // Repeated ids repeat their item: b, a, b gives b, a, b.
  for (const std::string& id : ids) {
    if (const Item* item = findByItemId(id)) {
      found.push_back(*item);
    }
  }
  return found;
}

}  // namespace zq
