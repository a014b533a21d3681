#include "model/db_migration.hpp"

#include <nlohmann/json.hpp>

#include "core/lists.hpp"
#include "model/saved_document.hpp"
#include "util/database.hpp"

namespace zq {

namespace {

/// Moves a list from one document to the end of the list of the same name in another.
struct Step {
  const char* id;
  const char* field;
  const char* fromTable;
  const char* toTable;
};

constexpr Step STEPS[] = {
    {"changeGameProgress20191003", "unlockFriendChars", "game_progress", "game_manager"},
    {"changeUser20191003", "shareStatusOfPartIds", "user", "game_progress"}};

Json editable(const JsonReader& document) {
  return document.isRecord() ? document.raw() : Json::object();
}

/// A step with nothing to move writes nothing: a first start leaves no documents but the log's.
void run(const Step& step, Database& db) {
  SavedDocument from(db, step.fromTable);
  const JsonReader source = from.read();
  if (!source[step.field].exists()) {
    return;
  }
  SavedDocument to(db, step.toTable);
  const JsonReader target = to.read();
  std::vector<std::string> ids = target[step.field].texts();
  std::ranges::copy(source[step.field].texts(), std::back_inserter(ids));
  Json extended = editable(target);
  extended[step.field] = ids;
  to.write(extended);
  Json rest = editable(source);
  rest.erase(step.field);
  from.write(rest);
}

}  // namespace

void migrate(Database& db) {
  SavedDocument record(db, Database::MIGRATION_TABLE);
  std::vector<std::string> log = record.read()["log"].texts();
  for (const Step& step : STEPS) {
    if (contains(log, step.id)) {
      continue;
    }
    log.push_back(step.id);
    const bool isKept = db.transaction([&] {
      run(step, db);
      record.write({{"lastMigrationId", step.id}, {"log", log}});
    });
    if (!isKept) {
      return;
    }
  }
}

}  // namespace zq
