#include "core/sqlite.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace zq {

namespace {

/// The file as it lies, its log left out: for a disk with no room for the log's index.
sqlite3* openUnchanging(const Path& file) {
  std::string address = "file:";
  for (const char c : file.string()) {
    address += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  }
  sqlite3* handle = nullptr;
  sqlite3_open_v2((address + "?immutable=1").c_str(), &handle,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  return handle;
}

sqlite3* openPrivately(const Path& file, Sqlite::Access access) {
  sqlite3* handle = nullptr;
  if (access == Sqlite::Access::readOnly) {
    sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    return handle;
  }
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600); created >= 0) {
    close(created);
  }
  sqlite3_open(file.c_str(), &handle);
  return handle;
}

int bindValue(sqlite3_stmt* statement, int slot, const Sqlite::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, slot, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  if (const auto* number = std::get_if<long>(&value)) {
    return sqlite3_bind_int64(statement, slot, *number);
  }
  return sqlite3_bind_null(statement, slot);
}

SqlRow readRow(sqlite3_stmt* statement) {
  SqlRow row;
  row.columns.resize(sqlite3_column_count(statement));
  for (int i = 0; i < std::ssize(row.columns); ++i) {
    if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i))) {
      row.columns[i].emplace(text, sqlite3_column_bytes(statement, i));
    }
  }
  return row;
}

}  // namespace

Sqlite::Sqlite(const Path& file, Access access)
    : handle_(openPrivately(file, access), sqlite3_close) {
  sqlite3_busy_timeout(handle_.get(), 1000);
  if (access == Access::readWrite) {
    // With a write-ahead log a commit waits for the disk only once.
    sqlite3_exec(handle_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr,
                 nullptr, nullptr);
  }
  const int read =
      sqlite3_exec(handle_.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  // A connection that only reads is refused a journal that must be rolled back first; that is for
  // a connection that writes, and a read without it would see the half-made change.
  const int kind = read & 0xff;
  if (!SqlError("", read).isTransient() || kind == SQLITE_BUSY ||
      (access == Access::readOnly && kind == SQLITE_READONLY)) {
    return;
  }
  handle_.reset();
  if (access == Access::readOnly) {
    // The log's index did not fit on the disk, and a connection that only reads cannot keep it in
    // memory: the file is read without its log, as it lies.
    handle_.reset(openUnchanging(file));
  } else {
    // The log's index did not fit on the disk. A connection that holds the file alone keeps that
    // index in memory, and so it can still read, and write once there is room again.
    handle_.reset(openPrivately(file, access));
    sqlite3_busy_timeout(handle_.get(), 1000);
    sqlite3_exec(handle_.get(), "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL",
                 nullptr, nullptr, nullptr);
  }
}

std::optional<std::string> Sqlite::damage() {
  try {
    const std::vector<SqlRow> found = rows("PRAGMA quick_check");
    if (!found.empty() && found.front().text(0) == "ok") {
      return std::nullopt;
    }
    return found.empty() ? "no answer" : found.front().text(0);
  } catch (const SqlError& error) {
    return error.isDamage() ? std::optional<std::string>(error.what()) : std::nullopt;
  }
}

void Sqlite::runScript(const std::string& sql) {
  check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

long Sqlite::lastInsertId() const {
  return sqlite3_last_insert_rowid(handle_.get());
}

void Sqlite::transaction(const std::function<void()>& body) {
  runScript("SAVEPOINT step");
  try {
    body();
    runScript("RELEASE step");
  } catch (...) {
    // Unchecked: after some failures SQLite has already rolled back by itself.
    sqlite3_exec(handle_.get(), "ROLLBACK TO step; RELEASE step", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<SqlRow> Sqlite::execute(std::string_view sql, const std::vector<Value>& values) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(handle_.get(), sql.data(), sql.size(), &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  for (int slot = 1; const Value& value : values) {
    check(bindValue(statement, slot++, value));
  }

  std::vector<SqlRow> found;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    found.push_back(readRow(statement));
  }
  check(code);
  return found;
}

int Sqlite::changes() const {
  return sqlite3_changes(handle_.get());
}

bool Sqlite::checkpoint() {
  return sqlite3_wal_checkpoint_v2(handle_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                   nullptr) == SQLITE_OK;
}

void Sqlite::check(int code) const {
  if (code != SQLITE_OK && code != SQLITE_DONE) {
    throw SqlError(fmt::format("SQLite error {}: {}", code, sqlite3_errmsg(handle_.get())), code);
  }
}

bool SqlError::isTransient() const {
  switch (code_ & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
      return true;
    default:
      return false;
  }
}

bool SqlError::isDamage() const {
  return (code_ & 0xff) == SQLITE_CORRUPT || (code_ & 0xff) == SQLITE_NOTADB;
}

}  // namespace zq
