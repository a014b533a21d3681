#include "model/saved_document.hpp"

#include <nlohmann/json.hpp>

#include "util/database.hpp"

namespace zq {

SavedDocument::SavedDocument(Database& db, std::string table, DocumentKind kind)
    : db_(db), table_(std::move(table)), kind_(kind) {
  db_.createTable(table_);
}

JsonReader SavedDocument::read() const {
  const JsonReader document = db_.select(table_);
  // A list where a record belongs would read as an empty record. The other way round, the reader
  // refuses, and the document is left out as any value of the wrong shape is.
  const Json& found = document.raw();
  if (kind_ == DocumentKind::list || found.is_null() || found.is_object() ||
      (found.is_array() && found.empty())) {
    return document;
  }
  if (found.is_array() && found.size() == 1 && found.front().is_object()) {
    db_.setAside(table_, found.front(), "the saved record is inside a list, so it is taken out");
  } else {
    db_.setAside(table_, nullptr, "the saved document is no record, so it is left out");
  }
  return db_.select(table_);
}

bool SavedDocument::write(const Json& document) {
  return db_.update(table_, document);
}

void SavedDocument::writeInOrder(const OrderedJson& document) {
  db_.updateInOrder(table_, document);
}

int readCount(const JsonReader& value) {
  const int count = value.integer(0);
  if (count < 0) {
    value.refuse("a count below zero");
  }
  return count;
}

}  // namespace zq
