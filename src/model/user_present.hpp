// The presents that the operators hand out, and the receipts of those taken.
#pragma once

#include "model/item_entry.hpp"

namespace zq {

struct UserPresent {
  static UserPresent read(const JsonReader& json);

  std::string presentId;
  std::vector<ItemEntry> items;
  /// The player takes one of the items, not all.
  bool isSelectable = false;
};

struct UserPresents {
  /// A reply without a list leaves the old one.
  void setData(const JsonReader& reply);

  std::vector<UserPresent> data;
};

struct ReceivedPresent {
  static ReceivedPresent read(const JsonReader& json);
  Json toJson() const;

  std::string presentId;
  /// The item that was chosen of a selectable present.
  std::optional<std::string> selected;
  std::string receivedAt;
};

}  // namespace zq
