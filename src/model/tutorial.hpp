// The tutorials and one-time notices that the player has already been given.
#pragma once

#include "model/saved_flags.hpp"

namespace zq {

class Tutorial {
public:
  explicit Tutorial(Database& db) : cleared_(db, "tutorial") {}

  bool isClear(std::string_view key) const { return cleared_.has(key); }
  void clear(std::string key) { cleared_.set(std::move(key)); }
  /// Clears the key, and answers whether this is the first time.
  bool clearOnce(const std::string& key) {
    const bool isFirst = !isClear(key);
    if (isFirst) {
      clear(key);
    }
    return isFirst;
  }
  /// Forgets every key.
  void reset() { cleared_.reset(); }

private:
  SavedFlags cleared_;
};

}  // namespace zq
