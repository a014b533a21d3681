// A model's place in the save.
#pragma once

#include "core/json.hpp"

namespace zq {

class Database;

/// The one document of one table. The table is made when it is missing.
class SavedDocument {
public:
  SavedDocument(Database& db, std::string table);
  SavedDocument(const SavedDocument&) = delete;

  /// Absent when nothing was saved yet.
  JsonReader read() const;
  void write(const Json& document);

  Database& db() const { return db_; }

private:
  Database& db_;
  std::string table_;
};

}  // namespace zq
