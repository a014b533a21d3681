/*
 * Reads an entry of goods from JSON and writes it back, in a shorter form without a type.
 */
#include "model/item_entry.hpp"

#include <nlohmann/json.hpp>

namespace zq {

ItemEntry ItemEntry::read(const JsonReader& json) {
  return {json["type"].text(""), json["itemId"].text(), json["num"].integer(0)};
}

Json ItemEntry::toJson() const {
  // The count is dropped here too.
  if (type.empty()) {
    return {{"itemId", itemId}};
  }
  return {{"type", type}, {"itemId", itemId}, {"num", num}};
}

}  // namespace zq
