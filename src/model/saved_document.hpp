// A model's place in the save.
#pragma once

#include "core/json.hpp"

namespace zq {

class Database;

enum class DocumentKind { record, list };

/// The one document of one table. The table is made when it is missing.
class SavedDocument {
public:
  SavedDocument(Database& db, std::string table, DocumentKind kind = DocumentKind::record);
  SavedDocument(const SavedDocument&) = delete;

  /// Absent when nothing was saved yet. A document of the wrong kind, which would read as empty,
  /// is warned of and a copy of the file kept; a record wrapped in a list is read as that record.
  JsonReader read() const;
  /// False when the save refused it for now; it is written with the next write that succeeds.
  bool write(const Json& document);
  /// With its keys in the order in which they were put.
  void writeInOrder(const OrderedJson& document);

  Database& db() const { return db_; }

private:
  Database& db_;
  std::string table_;
  DocumentKind kind_;
};

/// A saved count below zero is refused as a value of the wrong shape: left out, so read as 0 (as is
/// a missing one), with a warning naming the table and field, and a copy of the file kept.
int readCount(const JsonReader& value);

}  // namespace zq
