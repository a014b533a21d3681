/*
 * Stores waits by number, so two holds under one key end separately, while remove drops every
 * entry with that key.
 */
#include "view/line/input_blockers.hpp"

namespace zq {

void InputBlockers::hold(Scope& scope, std::string key) {
  add(std::move(key));
  scope.onCancel([this, id = lastId_] {
    // If clear or remove already took the entry, nothing is erased and onEmptied is not called
    // again.
    if (keys_.erase(id) > 0 && isEmpty()) {
      onEmptied();
    }
  });
}

void InputBlockers::remove(std::string_view key) {
  if (std::erase_if(keys_, [&](const auto& entry) { return entry.second == key; }) > 0 &&
      isEmpty()) {
    onEmptied();
  }
}

std::vector<std::string> InputBlockers::keys() const {
  std::vector<std::string> keys;
  for (const auto& [id, key] : keys_) {
    keys.push_back(key);
  }
  return keys;
}

}  // namespace zq
