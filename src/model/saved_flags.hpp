// A saved set of names: a record whose every value is true.
#pragma once

#include <set>

#include "model/saved_document.hpp"

namespace zq {

/// Every change is written at once.
class SavedFlags {
public:
  SavedFlags(Database& db, std::string table);

  bool has(std::string_view name) const { return names_.contains(name); }
  void set(std::string name);
  std::vector<std::string> keys() const { return {names_.begin(), names_.end()}; }
  void unset(const std::string& name);
  void reset();
  void save();

private:
  SavedDocument document_;
  std::set<std::string, std::less<>> names_;
};

}  // namespace zq
