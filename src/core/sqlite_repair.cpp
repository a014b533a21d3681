#include "core/sqlite_repair.hpp"

#include <array>
#include <fstream>

#include <fmt/ranges.h>

#include "core/digest.hpp"
#include "core/lists.hpp"
#include "core/log.hpp"
#include "core/sqlite.hpp"
#include "core/text.hpp"

namespace zq {

namespace {

/// The part of an SQLite file that says what kind of file it is.
constexpr size_t HEADER_BYTES = 100;
constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
/// Where the header gives the page size, in two bytes.
constexpr size_t PAGE_SIZE_AT = 16;
/// The page size of every file the game makes.
constexpr int DEFAULT_PAGE_SIZE = 4096;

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

/// The page size that the header gives, when it is one that SQLite makes.
std::optional<int> pageSizeOf(const std::string& header) {
  const int size = static_cast<unsigned char>(header[PAGE_SIZE_AT]) << 8 |
                   static_cast<unsigned char>(header[PAGE_SIZE_AT + 1]);
  const bool isPowerOfTwo = size >= 512 && size <= 32768 && (size & (size - 1)) == 0;
  return size == 1 ? std::optional(65536) : isPowerOfTwo ? std::optional(size) : std::nullopt;
}

void writePageSize(std::fstream& stream, int size) {
  const std::array<char, 2> field{static_cast<char>(size == 65536 ? 0 : size >> 8),
                                  static_cast<char>(size == 65536 ? 1 : size & 0xff)};
  stream.seekp(PAGE_SIZE_AT);
  stream.write(field.data(), field.size());
  stream.flush();
}

/// A header as the game writes one, but for the page size, which is tried.
std::string newHeader() {
  std::string header(HEADER_BYTES, '\0');
  header.replace(0, MAGIC.size(), MAGIC);
  // Read and written with a log; a maximum, a minimum and a leaf share of the page for its cells.
  header[18] = header[19] = 2;
  header[21] = 64;
  header[22] = header[23] = 32;
  header[47] = 4;  // the schema's format
  header[59] = 1;  // UTF-8
  return header;
}

/// How many of the file's tables read whole as it is; -1 when not even their list reads.
int readableTables(const Path& file) {
  try {
    Sqlite db(file, Sqlite::Access::readOnly);
    db.runScript("PRAGMA writable_schema = ON");
    int readable = 0;
    for (const SqlRow& row : db.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
      try {
        db.rows(fmt::format(R"(SELECT count(*) FROM "{}")", replaceAll(row.text(0), "\"", "\"\"")));
        ++readable;
      } catch (const SqlError&) {
        // Counted out.
      }
    }
    return readable;
  } catch (const SqlError&) {
    return -1;
  }
}

/// Writes the header anew when it no longer says that this is an SQLite file, and the page size
/// when the tables read better with another: the tables that follow it may still read. The usual
/// sizes are tried, the one the header gives first.
void mendHeader(const Path& file) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  std::string header(HEADER_BYTES, '\0');
  if (!stream.read(header.data(), HEADER_BYTES)) {
    return;
  }
  const std::optional<int> given = pageSizeOf(header);
  if (!header.starts_with(MAGIC)) {
    stream.seekp(0);
    stream.write(newHeader().data(), HEADER_BYTES);
    stream.flush();
  }
  std::vector<int> sizes(USUAL_PAGE_SIZES.begin(), USUAL_PAGE_SIZES.end());
  if (given) {
    std::erase(sizes, *given);
    sizes.insert(sizes.begin(), *given);
  }
  int best = given.value_or(DEFAULT_PAGE_SIZE);
  int bestTables = -1;
  for (const int size : sizes) {
    writePageSize(stream, size);
    if (const int tables = readableTables(file); tables > bestTables) {
      best = size;
      bestTables = tables;
    }
  }
  if (header.starts_with(MAGIC) && best != given) {
    log::warn("the damaged save's page size is written anew:", best);
  }
  writePageSize(stream, best);
}

/// The statement made to work on the new file, attached as "rebuilt".
std::string intoRebuilt(const std::string& sql) {
  for (const std::string_view start : {"CREATE TABLE ", "CREATE INDEX ", "CREATE UNIQUE INDEX "}) {
    if (sql.starts_with(start)) {
      return fmt::format("{}rebuilt.{}", start, sql.substr(start.size()));
    }
  }
  return {};
}

/// Each table of the damaged file that still reads, with its rows as they are, then its indexes,
/// into `rebuilt`, a new file.
void carry(const Path& damaged, const Path& rebuilt, FileRepair& repair) {
  Sqlite db(damaged);
  std::vector<SqlRow> schema;
  try {
    // Reads the tables of a file that is shorter than its header says. The tables come first:
    // 'table' sorts after 'index'.
    db.runScript("PRAGMA writable_schema = ON");
    schema = db.rows(
        "SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'index') "
        "ORDER BY type DESC");
  } catch (const SqlError& error) {
    if (error.isTransient()) {
      throw;
    }
    log::warn("the damaged save's tables cannot be listed:", error.what());
    repair.isSchemaLost = true;
    return;
  }
  db.execute("ATTACH ? AS rebuilt", {rebuilt.string()});
  for (const SqlRow& entry : schema) {
    const std::string name = entry.text(1);
    const std::string make = intoRebuilt(entry.text(2));
    if (!isIdentifier(name) || name.starts_with("sqlite_") || make.empty()) {
      continue;
    }
    const bool isTable = entry.text(0) == "table";
    // A table to a transaction: a damaged page spoils the whole of the transaction that read it.
    try {
      db.runScript("BEGIN");
      db.execute(make, {});
      if (isTable) {
        // Each row is read and written anew: without the condition, SQLite would copy the records
        // as they lie, damage and all.
        db.runScript(
            fmt::format(R"(INSERT INTO rebuilt."{0}" SELECT * FROM main."{0}" WHERE true)", name));
      }
      db.runScript("COMMIT");
      if (isTable) {
        repair.carried.push_back(name);
      }
    } catch (const SqlError& error) {
      try {
        db.runScript("ROLLBACK");
      } catch (const SqlError&) {
        // SQLite has rolled back by itself.
      }
      if (error.isTransient()) {
        throw;
      }
      log::warn(isTable ? "a table of the damaged save cannot be read:"
                        : "an index of the damaged save cannot be made again:",
                name, error.what());
      if (isTable) {
        repair.lost.push_back(name);
      }
    }
  }
  db.runScript("DETACH rebuilt");
}

bool rebuild(const Path& rebuilt, const Path& scratch, const SalvageStep& step,
             FileRepair& repair) {
  removeWithJournal(rebuilt);
  const std::string bytes = readFile(scratch).value_or("");
  try {
    carry(scratch, rebuilt, repair);

    Sqlite db(rebuilt);
    // Written straight into the file, so that a disk that fills on the way fails the rebuild
    // rather than leaving the rows in a log that closing could not fold in.
    db.runScript("PRAGMA journal_mode = DELETE");
    if (step) {
      db.transaction([&] { step(db, bytes, repair); });
    }
    // A file of no bytes reads as a new one at the next start, which would be told as a first
    // start: the new file holds at least its first page, or the repair waits for the room.
    if (std::filesystem::file_size(rebuilt) == 0) {
      db.runScript("PRAGMA user_version = 0");
    }
    return true;
  } catch (const SqlError& error) {
    log::warn("the damaged save cannot be rebuilt:", error.what());
    return false;
  }
}

/// The new file, rebuilt from what of the damaged one still reads, in the damaged file's place.
/// Nothing when there was no room for it, and then the damaged file stays as it was.
std::optional<FileRepair> replace(const Path& file, const SalvageStep& step, bool isEmpty) {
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
  FileRepair repair{.kept = kept};
  const bool isRebuilt = rebuild(rebuilt, scratch, step, repair);
  removeWithJournal(scratch);
  // An empty file held nothing that could be listed.
  repair.isSchemaLost = repair.isSchemaLost || (isEmpty && repair.carried.empty());
  if (!isRebuilt) {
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
  return repair;
}

}  // namespace

bool FileRepair::isLost(const std::string& table) const {
  return contains(lost, table) || (isSchemaLost && !contains(carried, table));
}

void FileRepair::lose(const std::string& table) {
  if (contains(carried, table)) {
    std::erase(carried, table);
    lost.push_back(table);
  }
}

Path copyName(const Path& file, std::string_view label) {
  const std::string digest =
      md5(readFile(file).value_or("") + readFile(withSuffix(file, "-wal")).value_or(""));
  return fmt::format("{}.{}-{:.8}", file.string(), label, digest);
}

std::optional<FileRepair> rebuildIfDamaged(const Path& file, const SalvageStep& salvage,
                                           const OwnCheck& check) {
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(file, missing);
  if (missing) {
    return std::nullopt;
  }
  std::optional<std::string> damage;
  if (size == 0) {
    // SQLite would take it for a new file, and the game for a first start.
    damage = "the file is empty";
  } else {
    // Only looked at: a damaged file is kept as it was found.
    Sqlite sound(file, Sqlite::Access::readOnly);
    damage = sound.damage();
    if (!damage && check) {
      damage = check(sound);
    }
  }
  if (!damage) {
    return std::nullopt;
  }
  log::warn("the save cannot be used, so it is rebuilt from what still reads:",
            file.filename().string(), *damage);
  std::optional<FileRepair> repair = replace(file, salvage, size == 0);
  if (!repair) {
    log::warn("the damaged save is left as it is until there is room to rebuild it");
    return FileRepair{.isPutOff = true};
  }
  log::warn("the damaged save is kept as", repair->kept.filename().string(), "; tables lost:",
            repair->isSchemaLost   ? "all"
            : repair->lost.empty() ? "none"
                                   : fmt::format("{}", fmt::join(repair->lost, ", ")));
  return repair;
}

}  // namespace zq
