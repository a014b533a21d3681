// What the dialogue player is waiting for before it takes input again.
#pragma once

#include <map>
#include <string>

#include "core/scope.hpp"

namespace zq {

/// Each wait holds a key of its own, so that waits of one kind may overlap.
class InputBlockers {
public:
  /// Blocks until the scope is cancelled.
  void hold(Scope& scope, std::string key);
  void add(std::string key) { keys_.emplace(++lastId_, std::move(key)); }
  void remove(std::string_view key);
  void clear() { keys_.clear(); }

  bool isEmpty() const { return keys_.empty(); }
  std::vector<std::string> keys() const;

  /// A wait has ended, and no other is left.
  Callback<> onEmptied;

private:
  std::map<int, std::string> keys_;
  int lastId_ = 0;
};

}  // namespace zq
