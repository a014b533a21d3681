#include "util/database_repair.hpp"

#include <array>
#include <fstream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/digest.hpp"
#include "core/json.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "core/sqlite.hpp"
#include "core/text.hpp"
#include "util/database.hpp"
#include "util/database_pages.hpp"

namespace zq {

namespace {

/// The part of an SQLite file that says what kind of file it is.
constexpr size_t HEADER_BYTES = 100;
constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
/// The table of the player's account on the game server.
constexpr char ACCOUNT_TABLE[] = "user";
/// The page size of every save the game has made.
constexpr int DEFAULT_PAGE_SIZE = 4096;

struct Table {
  std::string name;
  std::vector<SqlRow> rows;
};

struct Salvage {
  std::vector<Table> tables;
  std::vector<std::string> lost;
  bool isSchemaLost = false;
};

Path withSuffix(const Path& file, std::string_view suffix) {
  return Path(file.string() + std::string(suffix));
}

/// The logs that SQLite keeps beside a file: a write-ahead log with its index, or a rollback
/// journal.
constexpr std::array<const char*, 3> LOGS{"-wal", "-shm", "-journal"};

void removeLogs(const Path& file) {
  std::error_code ignored;
  for (const char* suffix : LOGS) {
    std::filesystem::remove(withSuffix(file, suffix), ignored);
  }
}

void removeWithJournal(const Path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  removeLogs(file);
}

/// Copies the file with its log, when it has one.
bool copyWithLog(const Path& from, const Path& to) {
  removeWithJournal(to);
  std::error_code failed;
  std::filesystem::copy_file(from, to, failed);
  for (const char* suffix : {"-wal", "-journal"}) {
    if (!failed && isFile(withSuffix(from, suffix))) {
      std::filesystem::copy_file(withSuffix(from, suffix), withSuffix(to, suffix), failed);
    }
  }
  if (failed) {
    log::warn("the damaged save cannot be copied:", failed.message());
    // What was copied in part would only take the little room there is.
    removeWithJournal(to);
  }
  return !failed;
}

int pageSizeOf(const std::string& header) {
  const int size =
      static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
  const bool isPowerOfTwo = size >= 512 && (size & (size - 1)) == 0;
  return size == 1 ? 65536 : isPowerOfTwo ? size : DEFAULT_PAGE_SIZE;
}

/// Writes the header anew when it no longer says that this is an SQLite file, as the game makes
/// them; the tables that follow it may still read.
void mendHeader(const Path& file) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  std::string header(HEADER_BYTES, '\0');
  if (!stream.read(header.data(), HEADER_BYTES) || header.starts_with(MAGIC)) {
    return;
  }
  const int pageSize = pageSizeOf(header);
  std::string mended(HEADER_BYTES, '\0');
  mended.replace(0, MAGIC.size(), MAGIC);
  mended[16] = static_cast<char>(pageSize == 65536 ? 0 : pageSize >> 8);
  mended[17] = static_cast<char>(pageSize == 65536 ? 1 : pageSize & 0xff);
  // Read and written with a log; a maximum, a minimum and a leaf share of the page for its cells.
  mended[18] = mended[19] = 2;
  mended[21] = 64;
  mended[22] = mended[23] = 32;
  mended[47] = 4;  // the schema's format
  mended[59] = 1;  // UTF-8
  stream.seekp(0);
  stream.write(mended.data(), HEADER_BYTES);
}

Salvage salvage(const Path& copy) {
  Salvage found;
  Sqlite db(copy);
  std::vector<std::string> names;
  try {
    // Reads the tables of a file that is shorter than its header says.
    db.runScript("PRAGMA writable_schema = ON");
    for (const SqlRow& row : db.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
      names.push_back(row.text(0));
    }
  } catch (const SqlError& error) {
    log::warn("the damaged save's tables cannot be listed:", error.what());
    found.isSchemaLost = true;
  }
  for (const std::string& name : names) {
    if (!isIdentifier(name) || name.starts_with("sqlite_")) {
      continue;
    }
    const std::string columns = name == Database::FILES_TABLE ? "file, md5sum" : "id, data";
    try {
      found.tables.push_back({name, db.rows(fmt::format(R"(SELECT {} FROM "{}")", columns, name))});
    } catch (const SqlError& error) {
      log::warn("a table of the damaged save cannot be read:", name, error.what());
      found.lost.push_back(name);
    }
  }
  return found;
}

/// The page sizes that SQLite files are made with, the game's own first.
constexpr std::array<int, 8> USUAL_PAGE_SIZES{4096, 1024, 2048, 8192, 16384, 32768, 65536, 512};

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

void writeTable(Sqlite& db, const Table& table) {
  const bool isFiles = table.name == Database::FILES_TABLE;
  db.runScript(fmt::format(R"(CREATE TABLE "{}" {})", table.name,
                           isFiles ? Database::FILES_COLUMNS : Database::DOCUMENT_COLUMNS));
  for (const SqlRow& row : table.rows) {
    const auto value = [&](size_t column) {
      return row.isNull(column) ? Sqlite::Value(nullptr) : Sqlite::Value(row.text(column));
    };
    db.execute(fmt::format(R"(INSERT OR REPLACE INTO "{}" VALUES (?, ?))", table.name),
               {value(0), value(1)});
  }
}

bool rebuild(const Path& file, const Salvage& salvage) {
  removeWithJournal(file);
  try {
    Sqlite db(file);
    // Written straight into the file, so that a disk that fills on the way fails the rebuild
    // rather than leaving the rows in a log that closing could not fold in.
    db.runScript("PRAGMA journal_mode = DELETE");
    db.transaction([&] {
      for (const Table& table : salvage.tables) {
        writeTable(db, table);
      }
    });
    return true;
  } catch (const SqlError& error) {
    log::warn("the damaged save cannot be rebuilt:", error.what());
    return false;
  }
}

/// The new file, rebuilt from what of the damaged one still reads, in the damaged file's place.
/// Nothing when there was no room for it, and then the damaged file stays as it was.
std::optional<SaveRepair> replace(const Path& file) {
  const Path kept = copyName(file);
  const Path scratch = withSuffix(file, ".salvage");
  const Path rebuilt = withSuffix(file, ".rebuilt");
  if (!copyWithLog(file, kept)) {
    return std::nullopt;
  }
  if (!copyWithLog(kept, scratch)) {
    removeWithJournal(kept);
    return std::nullopt;
  }
  mendHeader(scratch);
  Salvage found = salvage(scratch);
  const auto isUser = [](const Table& table) { return table.name == ACCOUNT_TABLE; };
  if (std::ranges::none_of(found.tables, isUser)) {
    // The account above all: its document may still be whole where its table cannot be found.
    if (const auto account = findAccount(readFile(scratch).value_or(""))) {
      log::warn("the damaged save's account is found by its bytes");
      found.tables.push_back({ACCOUNT_TABLE, {SqlRow{{"1", *account}}}});
      std::erase(found.lost, ACCOUNT_TABLE);
    }
  }
  removeWithJournal(scratch);
  if (!rebuild(rebuilt, found)) {
    removeWithJournal(rebuilt);
    removeWithJournal(kept);
    return std::nullopt;
  }
  // The damaged file's log must not be applied to the new file.
  removeLogs(file);
  std::error_code failed;
  std::filesystem::rename(rebuilt, file, failed);
  if (failed) {
    // The kept copy now holds the only copy of the log.
    log::warn("the damaged save cannot be replaced:", failed.message());
    removeWithJournal(rebuilt);
    return std::nullopt;
  }
  SaveRepair repair{.kept = kept, .lost = found.lost, .isSchemaLost = found.isSchemaLost};
  for (const Table& table : found.tables) {
    repair.carried.push_back(table.name);
  }
  return repair;
}

Path noteOf(const Path& file) {
  return withSuffix(file, ".repair.json");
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

bool SaveRepair::isLost(const std::string& table) const {
  return contains(lost, table) || (isSchemaLost && !contains(carried, table));
}

Path copyName(const Path& file, std::string_view label) {
  const std::string digest =
      md5(readFile(file).value_or("") + readFile(withSuffix(file, "-wal")).value_or(""));
  return fmt::format("{}.{}-{:.8}", file.string(), label, digest);
}

std::optional<SaveRepair> repairIfDamaged(const Path& file) {
  std::error_code missing;
  if (std::filesystem::file_size(file, missing) == 0 || missing) {
    return std::nullopt;
  }
  std::optional<std::string> damage;
  {
    // Only looked at: a damaged file is kept as it was found.
    Sqlite check(file, Sqlite::Access::readOnly);
    damage = check.damage();
  }
  if (!damage) {
    return readNote(file);
  }
  log::warn("the save cannot be used, so it is rebuilt from what still reads:", *damage);
  std::optional<SaveRepair> repair = replace(file);
  if (!repair) {
    log::warn("the damaged save is left as it is until there is room to rebuild it");
    return SaveRepair{.isPutOff = true};
  }
  writeNote(file, *repair);
  log::warn("the damaged save is kept as", repair->kept.filename().string(), "; tables lost:",
            repair->isSchemaLost   ? "all"
            : repair->lost.empty() ? "none"
                                   : fmt::format("{}", fmt::join(repair->lost, ", ")));
  return repair;
}

void forgetRepair(const Path& file) {
  std::error_code ignored;
  std::filesystem::remove(noteOf(file), ignored);
}

}  // namespace zq
