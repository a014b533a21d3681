#include "model/saved_document.hpp"

#include "util/database.hpp"

namespace zq {

SavedDocument::SavedDocument(Database& db, std::string table) : db_(db), table_(std::move(table)) {
  db_.createTable(table_);
}

JsonReader SavedDocument::read() const {
  return db_.select(table_);
}

void SavedDocument::write(const Json& document) {
  db_.update(table_, document);
}

}  // namespace zq
