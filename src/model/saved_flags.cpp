/*
 * Holds a set of names in memory and rewrites the whole record after each change.
 */
#include "model/saved_flags.hpp"

#include <nlohmann/json.hpp>

namespace zq {

SavedFlags::SavedFlags(Database& db, std::string table) : document_(db, std::move(table)) {
  for (const auto& [name, value] : document_.read().members()) {
    // A name stored as false is not loaded, so the next write drops it from the record.
    if (value.flag()) {
      names_.insert(name);
    }
  }
}

void SavedFlags::set(std::string name) {
  names_.insert(std::move(name));
  save();
}

void SavedFlags::unset(const std::string& name) {
  names_.erase(name);
  save();
}

void SavedFlags::reset() {
  names_.clear();
  save();
}

void SavedFlags::save() {
  // Made an object at the start, so that an empty set is saved as an empty record and not as null.
  Json json = Json::object();
  for (const std::string& name : names_) {
    json[name] = true;
  }
  document_.write(json);
}

}  // namespace zq
