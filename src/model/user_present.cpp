/*
 * Reads presents and receipts from JSON and writes receipts back, leaving out the choice where
 * none was made.
 */
#include "model/user_present.hpp"

#include "core/json_writing.hpp"

namespace zq {

UserPresent UserPresent::read(const JsonReader& json) {
  return {json["id"].text(), json["items"].list(ItemEntry::read), json["isSelectable"].flag()};
}

void UserPresents::setData(const JsonReader& reply) {
  if (reply["data"].exists()) {
    // An unreadable entry throws before data is assigned, so the earlier list survives for
    // syncUserPresents to keep.
    data = reply["data"].list(UserPresent::read);
  }
}

ReceivedPresent ReceivedPresent::read(const JsonReader& json) {
  return {json["presentId"].text(), json["selected"].maybeText(), json["receivedAt"].text("")};
}

Json ReceivedPresent::toJson() const {
  Json json{{"presentId", presentId}, {"receivedAt", receivedAt}};
  putIfSet(json, "selected", selected);
  return json;
}

}  // namespace zq
