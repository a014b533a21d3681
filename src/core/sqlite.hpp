// An SQLite connection, as the save and the local server both use it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/error.hpp"
#include "core/files.hpp"

struct sqlite3;

namespace zq {

class SqlError : public Error {
public:
  using Error::Error;
  SqlError(const std::string& message, int code) : Error(message), code_(code) {}

  /// A full or failing disk, or another program holding the file: a later write may succeed.
  bool isTransient() const;
  /// The file is no database, or a damaged one: trying again will not mend it.
  bool isDamage() const;

private:
  int code_ = 0;
};

/// One row of a result. NULL reads as an empty text or 0.
struct SqlRow {
  std::vector<std::optional<std::string>> columns;

  bool isNull(size_t column) const { return !columns.at(column); }
  std::string text(size_t column) const { return columns.at(column).value_or(""); }
  long longInteger(size_t column) const { return isNull(column) ? 0 : std::stol(text(column)); }
  int integer(size_t column) const { return static_cast<int>(longInteger(column)); }
};

/// Values are always bound to the `?` slots of a statement. Every failure throws an `SqlError`.
class Sqlite {
public:
  using Value = std::variant<std::nullptr_t, long, std::string>;
  enum class Access { readWrite, readOnly };

  /// Opens the file or makes it, private to its owner. A commit survives a power cut. A file that
  /// cannot be opened fails at each use. On a full disk the file is still read, by this connection
  /// alone. A file opened to be read only is never changed, not even by its log, and every write
  /// to it fails.
  explicit Sqlite(const Path& file, Access access = Access::readWrite);

  /// What is wrong with the file, as SQLite's own check finds it; nothing when it is sound or
  /// cannot be looked at just now.
  std::optional<std::string> damage();

  std::vector<SqlRow> execute(std::string_view sql, const std::vector<Value>& values);

  template <class... Values>
  std::vector<SqlRow> rows(std::string_view sql, const Values&... values) {
    return execute(sql, {Value(values)...});
  }

  template <class... Values>
  std::optional<SqlRow> row(std::string_view sql, const Values&... values) {
    const std::vector<SqlRow> found = rows(sql, values...);
    return found.empty() ? std::nullopt : std::optional(found.front());
  }

  /// Answers how many rows an insert, update or delete changed.
  template <class... Values>
  int run(std::string_view sql, const Values&... values) {
    rows(sql, values...);
    return changes();
  }

  /// Moves what the log holds into the file itself, so that the file alone holds every commit, as
  /// after a close: for a program that ends without closing. False when another connection holds
  /// the log meanwhile.
  bool checkpoint();

  /// Runs several statements that take no values.
  void runScript(const std::string& sql);
  long lastInsertId() const;

  /// Keeps all that `body` writes or, when it throws, none of it. May be nested.
  void transaction(const std::function<void()>& body);

private:
  int changes() const;
  void check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace zq
