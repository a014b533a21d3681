#include "util/database_repair.hpp"

#include <nlohmann/json.hpp>

#include "core/json.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "core/sqlite.hpp"
#include "core/text.hpp"
#include "util/database.hpp"
#include "util/database_pages.hpp"

namespace zq {

namespace {

/// The table of the player's account on the game server.
constexpr char ACCOUNT_TABLE[] = "user";

/// A document that the account's table holds: an id and the text of a token, among lives.
std::optional<Json> asAccount(std::string_view text) {
  Json found = Json::parse(text, nullptr, false);
  const bool isAccount = found.is_object() && found.contains("freeLife") && found.contains("id") &&
                         found.contains("token") && found.at("token").is_string() &&
                         !found.at("token").get<std::string>().empty();
  return isAccount ? std::optional(std::move(found)) : std::nullopt;
}

/// The account's document in the rows of the file's pages. A row on a page in use beats one on a
/// freed page, which may be a copy that was replaced since; among equals the first page wins.
std::optional<std::string> findAccountInPages(const std::string& bytes) {
  std::vector<int> sizes(USUAL_PAGE_SIZES.begin(), USUAL_PAGE_SIZES.end());
  if (const auto given = headerPageSize(bytes)) {
    sizes.insert(sizes.begin(), *given);
  }
  for (const int size : sizes) {
    std::vector<std::pair<Json, bool>> found;
    for (const PageRecord& row : readPageRecords(bytes, size)) {
      // The one document of a table is its row 1, its id column standing for the row's number.
      if (row.rowid == 1 && row.columns.size() == 2 && !row.columns[0] && row.columns[1]) {
        if (auto account = asAccount(*row.columns[1])) {
          found.emplace_back(std::move(*account), row.isFreed);
        }
      }
    }
    if (found.empty()) {
      continue;
    }
    const auto sameAccount = [&](const auto& other) {
      return other.first.at("id") == found[0].first.at("id") &&
             other.first.at("token") == found[0].first.at("token");
    };
    if (!std::ranges::all_of(found, sameAccount)) {
      log::warn("the damaged save holds more than one account; the first on a page in use is kept");
    }
    const auto inUse = std::ranges::find(found, false, &std::pair<Json, bool>::second);
    return encodeJson((inUse != found.end() ? *inUse : found.front()).first);
  }
  return std::nullopt;
}

/// The account's document, looked for in the bytes of a file whose tables cannot be read: in the
/// rows of its pages, else the first text in the bytes that holds an id and a token.
std::optional<std::string> findAccount(const std::string& bytes) {
  if (auto found = findAccountInPages(bytes)) {
    return found;
  }
  constexpr std::string_view START = R"({"freeLife":)";
  constexpr size_t LONGEST = 64 * 1024;
  for (size_t at = bytes.find(START); at != std::string::npos; at = bytes.find(START, at + 1)) {
    const std::string_view rest = std::string_view(bytes).substr(at, LONGEST);
    for (size_t end = rest.find('}'); end != std::string_view::npos;
         end = rest.find('}', end + 1)) {
      if (const auto found = asAccount(rest.substr(0, end + 1))) {
        return encodeJson(*found);
      }
    }
  }
  return std::nullopt;
}

/// The account's document written as the table's one row, in place of what the table held.
void writeAccount(Sqlite& db, const std::string& account) {
  db.runScript(fmt::format(R"(CREATE TABLE IF NOT EXISTS "{0}" {1}; DELETE FROM "{0}")",
                           ACCOUNT_TABLE, Database::DOCUMENT_COLUMNS));
  db.execute(fmt::format(R"(INSERT INTO "{}" VALUES (1, ?))", ACCOUNT_TABLE), {account});
}

/// A row 1 that holds no value at all: NULL, a JSON null or an empty record. The game never
/// writes one, since every save of the account holds its lives.
bool isEmptyDocument(const SqlRow& row) {
  if (row.isNull(1)) {
    return true;
  }
  const Json held = Json::parse(row.text(1), nullptr, false);
  return held.is_null() || (held.is_object() && held.empty());
}

/// A row that is the table's document: row 1, holding a record with something in it.
bool isDocument(const SqlRow& row) {
  return row.text(0) == "1" && !isEmptyDocument(row) &&
         Json::parse(row.text(1), nullptr, false).is_object();
}

/// Whether another table holds a document with something in it: the game has been played from this
/// file before. What a start writes before its login is no play, so a first start that ended there
/// is none: the migration's log, the downloaded files, and the empty documents that an earlier
/// release's migration left in the tables it passed.
bool holdsPlay(Sqlite& db) {
  const std::vector<std::string> noPlay{ACCOUNT_TABLE, Database::MIGRATION_TABLE,
                                        Database::FILES_TABLE};
  for (const SqlRow& table : db.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    const std::string name = table.text(0);
    if (!isIdentifier(name) || name.starts_with("sqlite_") || contains(noPlay, name)) {
      continue;
    }
    const auto first = db.row(fmt::format(R"(SELECT * FROM "{}" WHERE rowid = 1)", name));
    if (first && first->columns.size() == 2 && !isEmptyDocument(*first)) {
      return true;
    }
  }
  return false;
}

/// A save that SQLite reads as sound whose account's table holds rows but not its document: the
/// account is looked for as in a damaged file. That is a table without row 1, or, in a save that
/// has been played, a row 1 that holds nothing, which a first start never leaves. A row 1 that does
/// not read is told when it is read.
std::optional<std::string> findAccountDamage(Sqlite& db) {
  if (!db.row("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
              std::string(ACCOUNT_TABLE))) {
    return std::nullopt;
  }
  const std::vector<SqlRow> rows =
      db.rows(fmt::format(R"(SELECT id, data FROM "{}")", ACCOUNT_TABLE));
  const auto first = std::ranges::find(rows, "1", [](const SqlRow& row) { return row.text(0); });
  if (rows.empty()) {
    return std::nullopt;
  }
  if (first == rows.end()) {
    return "the account's table holds no row 1";
  }
  if (isEmptyDocument(*first) && holdsPlay(db)) {
    return "the account's row 1 holds nothing in a save that has been played";
  }
  return std::nullopt;
}

/// The account above all: when the carried table holds no document, as when a cut left a bogus row
/// in it, or the table could not be carried at all, the account may still be whole under another
/// row or in the damaged bytes. A table whose rows hold no account is lost.
void salvageAccount(Sqlite& db, const std::string& damaged, SaveRepair& repair) {
  const bool isCarried = contains(repair.carried, std::string(ACCOUNT_TABLE));
  std::vector<SqlRow> rows;
  if (isCarried) {
    rows = db.rows(fmt::format(R"(SELECT id, data FROM "{}")", ACCOUNT_TABLE));
    // A table without rows was made before anything was saved in it.
    if (rows.empty() || std::ranges::any_of(rows, isDocument)) {
      return;
    }
  }
  std::optional<std::string> account;
  for (const SqlRow& row : rows) {
    if (const auto found = row.isNull(1) ? std::nullopt : asAccount(row.text(1)); found) {
      log::warn("the damaged save's account is found under another row");
      account = encodeJson(*found);
      break;
    }
  }
  if (!account) {
    account = findAccount(damaged);
    if (account) {
      log::warn("the damaged save's account is found by its bytes");
    }
  }
  if (account) {
    writeAccount(db, *account);
    if (!isCarried) {
      repair.carried.emplace_back(ACCOUNT_TABLE);
    }
    std::erase(repair.lost, ACCOUNT_TABLE);
  } else if (isCarried) {
    log::warn("the damaged save's account table holds no account");
    db.runScript(fmt::format(R"(DELETE FROM "{}")", ACCOUNT_TABLE));
    repair.lose(ACCOUNT_TABLE);
  }
}

Path noteOf(const Path& file) {
  return Path(file.string() + ".repair.json");
}

void writeNote(const Path& file, const SaveRepair& repair) {
  const Json note{{"kept", repair.kept.filename().string()},
                  {"carried", repair.carried},
                  {"lost", repair.lost},
                  {"isSchemaLost", repair.isSchemaLost}};
  if (!writeFile(noteOf(file), encodeJson(note))) {
    log::warn("the note of the save's repair cannot be written");
  }
}

std::optional<SaveRepair> readNote(const Path& file) {
  const auto text = readFile(noteOf(file));
  if (!text) {
    return std::nullopt;
  }
  try {
    const JsonReader note =
        JsonReader::parse(*text, noteOf(file).filename()).value_or(JsonReader());
    return SaveRepair{.kept = file.parent_path() / note["kept"].text(),
                      .carried = note["carried"].texts(),
                      .lost = note["lost"].texts(),
                      .isSchemaLost = note["isSchemaLost"].flag()};
  } catch (const JsonError& error) {
    log::warn(error.what());
    return SaveRepair{.isSchemaLost = true};
  }
}

}  // namespace

std::optional<SaveRepair> repairIfDamaged(const Path& file) {
  std::optional<SaveRepair> repair = rebuildIfDamaged(file, salvageAccount, findAccountDamage);
  if (!repair) {
    return readNote(file);
  }
  if (!repair->isPutOff) {
    writeNote(file, *repair);
  }
  return repair;
}

void forgetRepair(const Path& file) {
  std::error_code ignored;
  std::filesystem::remove(noteOf(file), ignored);
}

}  // namespace zq
