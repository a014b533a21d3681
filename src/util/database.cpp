/*
 * Keeps the save's documents in SQLite and lets the game go on when the storage fails. An update
 * first lands in unsaved_, and the outermost write puts that text into the tables at the end of
 * its transaction. Reads therefore look in unsaved_, then in mended_, then in the file. Storage
 * errors become warnings and counts, and write compares the counts before and after its body to
 * decide what is kept for later and what is dropped.
 */
#include "util/database.hpp"

#include <nlohmann/json.hpp>

#include "core/lists.hpp"
#include "core/log.hpp"
#include "core/text.hpp"

namespace zq {

namespace {

// SQL cannot bind a table name as it binds a value, so the name is pasted into the statement and
// must pass this check first.
std::string identifier(const std::string& table) {
  require(isIdentifier(table), "not a table name: " + table);
  return '"' + table + '"';
}

Path fileOf(const Path& documents, const std::string& name) {
  const auto file = pathInside(documents / Database::DIR, name + ".db");
  require(file.has_value(), "not a database name: " + name);
  return *file;
}

/// Where a save that cannot be opened is read from instead: nowhere, and every write fails.
constexpr char NOWHERE[] = ":memory:";

}  // namespace

// Members are initialized in the order of their declaration, and isOnHold reads fault_ and
// repair_, so both must stay declared before handle_.
Database::Database(const Path& documents, std::string name)
    : name_(std::move(name)),
      file_(fileOf(documents, name_)),
      fault_(faultOfDatabase(file_)),
      repair_(fault_ ? std::nullopt : repairIfDamaged(file_)),
      handle_(fault_ ? Path(NOWHERE) : file_,
              isOnHold() ? Sqlite::Access::readOnly : Sqlite::Access::readWrite),
      // Nothing of this run can be saved until then.
      hasRefusedWrites_(isOnHold()) {
  if (fault_) {
    log::warn("the save cannot be opened, so nothing of it is read or written in this run:",
              fault_->file.string(), fault_->reason);
  }
}

bool Database::isLost(const std::string& table) const {
  return (repair_ && repair_->isLost(table)) || contains(lost_, table);
}

bool Database::isDamaged(const std::string& table) const {
  return isLost(table) || contains(damaged_, table);
}

bool Database::isLeftOut(const std::string& table, std::string_view pointer) const {
  // "/a" matches "/a" and "/a/0" but not "/ab": after the prefix the stored pointer must end or go
  // on with a slash. An empty pointer matches every value left out of the table.
  return std::ranges::any_of(leftOut_, [&](const auto& value) {
    return value.first == table && value.second.starts_with(pointer) &&
           (value.second.size() == pointer.size() || value.second[pointer.size()] == '/');
  });
}

void Database::createTable(const std::string& table) {
  const int transientBefore = transientFailures_;
  // attempt answers only true or false, so the count tells whether the failure was a transient
  // one, after which the table can still be made later.
  if (!attempt([&] { makeTable(table); }) && transientFailures_ != transientBefore) {
    uncreated_.push_back(table);
  }
}

void Database::makeTable(const std::string& table) {
  handle_.run("CREATE TABLE IF NOT EXISTS " + identifier(table) + " " + DOCUMENT_COLUMNS);
}

JsonReader Database::select(const std::string& table) {
  // Text still waiting to be written is the newest, so a read within a transaction sees its own
  // updates.
  if (const auto unsaved = unsaved_.find(table); unsaved != unsaved_.end()) {
    return JsonReader::parse(unsaved->second, sourceOf(table)).value();
  }
  if (const auto mended = mended_.find(table); mended != mended_.end()) {
    return mended->second;
  }
  try {
    const auto row = handle_.row("SELECT data FROM " + identifier(table) + " WHERE id = 1");
    if (!row || row->isNull(0)) {
      return {};
    }
    if (const auto document = JsonReader::parse(row->text(0), sourceOf(table))) {
      return *document;
    }
    log::warn("the saved document is not JSON:", table);
    lost_.push_back(table);
    // The copy must come before the update, which replaces the very row it is meant to preserve.
    keepCopy();
    // Written at once, so that later starts find it sound and keep no copy of their own.
    update(table, nullptr);
    return {};
  } catch (const SqlError& error) {
    // A table that a full disk kept from being made holds nothing yet.
    if (contains(uncreated_, table) && !error.isDamage()) {
      return {};
    }
    log::warn(error.what(), table);
    // After any other error a copy is still kept, but the table does not count as lost.
    if (error.isDamage()) {
      lost_.push_back(table);
    }
  }
  keepCopy();
  return {};
}

bool Database::update(const std::string& table, const Json& document) {
  return updateText(table, encodeJson(document));
}

bool Database::updateInOrder(const std::string& table, const OrderedJson& document) {
  return updateText(table, encodeOrderedJson(document));
}

bool Database::updateText(const std::string& table, std::string encoded) {
  if (isLocked_) {
    log::print("ロックされているので更新しません", table);
    return false;
  }
  if (depth_ == 0) {
    // Outside a transaction the call wraps itself in one and comes back here at depth 1, so the
    // answer tells whether the file took the text. Within one, true means only that it is queued.
    return transaction([&] { updateText(table, encoded); });
  }
  // Called only for its check: a bad name throws here and not at the end of the transaction.
  identifier(table);
  unsaved_.insert_or_assign(table, std::move(encoded));
  return true;
}

bool Database::leaveOut(const JsonError& error) {
  std::optional<std::string> table;
  for (const std::string& name : getTableNames()) {
    if (sourceOf(name) == error.source()) {
      table = name;
    }
  }
  if (!table) {
    return false;
  }
  Json document = select(*table).raw();
  const Json::json_pointer pointer(error.pointer());
  // Each call takes something away, so that a reader that refuses again and again comes to an end.
  if (!document.contains(pointer) || document.is_null()) {
    return false;
  }
  if (pointer.empty()) {
    document = nullptr;
  } else if (Json& parent = document.at(pointer.parent_pointer()); parent.is_array()) {
    // For "/receivedPresents/3" the parent is the array, and element 3 goes, so later elements
    // move up by one. In an object the key itself is removed.
    parent.erase(std::stoul(pointer.back()));
  } else {
    parent.erase(pointer.back());
  }
  keepCopy();
  log::warn("a saved value cannot be read, so it is left out:", error.what());
  damaged_.push_back(*table);
  leftOut_.emplace_back(*table, error.pointer());
  // Written at once, as a document set aside is.
  if (!update(*table, document)) {
    mended_.insert_or_assign(*table, JsonReader(std::move(document), sourceOf(*table)));
  }
  return true;
}

// A null `kept` counts the table as lost, anything else as damaged.
void Database::setAside(const std::string& table, const Json& kept, std::string_view reason) {
  keepCopy();
  log::warn(fmt::format("{}: {}", sourceOf(table), reason));
  (kept.is_null() ? lost_ : damaged_).push_back(table);
  // Written at once, so that later starts find it sound and keep no copy of their own.
  if (!update(table, kept)) {
    mended_.insert_or_assign(table, JsonReader(kept, sourceOf(table)));
  }
}

bool Database::write(const std::function<void()>& body, bool isKeptForLater) {
  const auto unsavedBefore = unsaved_;
  const int failedBefore = failedWrites_;
  const int transientBefore = transientFailures_;
  // Stays false when the transaction could not even begin, which is the one case where the body
  // still has to be run below.
  bool hasRun = false;
  bool hasFinished = false;
  bool isKept = false;
  // Each way out lowers this again. Left raised, it would make later updates queue without a
  // transaction of their own.
  ++depth_;
  try {
    isKept = attempt([&] {
      handle_.transaction([&] {
        hasRun = true;
        body();
        hasFinished = true;
        // Inner calls leave their text queued, so a table updated several times is written once,
        // with its last text.
        if (depth_ == 1) {
          writeUnsaved();
        }
        // Errors inside the body may have been caught and only counted. Throwing turns such a
        // count into a rollback, and since the count stays raised, the enclosing transactions are
        // undone too.
        if (failedWrites_ != failedBefore) {
          throw SqlError("a write failed, so its transaction is undone");
        }
      });
    });
    // With a file beyond use the game still goes on, unsaved.
    if (!hasRun) {
      body();
      hasFinished = true;
    }
  } catch (...) {
    // The body stopped half way, so what it wrote is dropped.
    --depth_;
    unsaved_ = unsavedBefore;
    throw;
  }
  --depth_;
  if (isKept && depth_ == 0) {
    for (const auto& [table, text] : std::exchange(unsaved_, {})) {
      mended_.erase(table);
    }
  } else if (!isKept && !(isKeptForLater && hasFinished && transientFailures_ != transientBefore)) {
    unsaved_ = unsavedBefore;
  }
  // These would fail again and undo each later transaction, so they are dropped.
  for (const std::string& table : std::exchange(refused_, {})) {
    unsaved_.erase(table);
  }
  // The flag is set at the first transient failure, so the signal is not repeated until
  // keepInTheFile clears it. On hold it is set from the start. Listeners run last, when unsaved_
  // is settled.
  if (transientFailures_ != transientBefore && !std::exchange(hasRefusedWrites_, true)) {
    writesRefused.emit();
  }
  return isKept;
}

void Database::writeUnsaved() {
  for (const auto& [table, text] : unsaved_) {
    try {
      // The name stays listed, so this is repeated before later writes: a rollback would have
      // undone the table, and IF NOT EXISTS does nothing when it is there.
      if (contains(uncreated_, table)) {
        makeTable(table);
      }
      handle_.run("INSERT OR REPLACE INTO " + identifier(table) + " VALUES (1, ?)", text);
    } catch (const SqlError& error) {
      // A transient failure ends the pass. Any other concerns this document, so the loop goes on
      // and finds all refused ones at once.
      if (error.isTransient()) {
        throw;
      }
      log::warn(error.what(), table);
      ++failedWrites_;
      refused_.push_back(table);
    }
  }
}

std::vector<std::string> Database::getTableNames() {
  std::vector<std::string> names;
  attempt([&] {
    for (const SqlRow& row : handle_.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
      names.push_back(row.text(0));
    }
  });
  return names;
}

Json Database::getAll(const std::vector<std::string>& excludedTables) {
  Json documents = Json::object();
  for (const std::string& table : getTableNames()) {
    if (contains(excludedTables, table)) {
      continue;
    }
    // Reading through select includes unsaved and mended documents. A table without a data column,
    // such as FILES_TABLE, has to be excluded, or select warns and copies the file.
    if (const JsonReader document = select(table); document.exists()) {
      documents[table] = document.raw();
    }
  }
  return documents;
}

void Database::exit() {
  appExiting.emit();
  if (isOnHold()) {
    return;
  }
  // What a full disk refused is tried once more, as the next write would: the player may have
  // made room since, and nothing else would write it before the game ends.
  if (!unsaved_.empty()) {
    // The empty body is enough, since the outermost write stores all queued text.
    transaction([] {});
  }
  handle_.checkpoint();
}

bool Database::keepInTheFile() {
  // The checkpoint is tried last, because it cannot move text that has not been written yet.
  if (isOnHold() || depth_ > 0 || !unsaved_.empty() || !handle_.checkpoint()) {
    return false;
  }
  hasRefusedWrites_ = false;
  return true;
}

bool Database::deleteAll() {
  // Cleared first, or the transaction would write the queued text back into the emptied tables.
  mended_.clear();
  unsaved_.clear();
  return transaction([&] {
    // A failed listing is counted like a failed write, so it makes the whole call answer false.
    for (const std::string& table : getTableNames()) {
      handle_.run("DELETE FROM " + identifier(table));
    }
  });
}

std::vector<SqlRow> Database::run(std::string_view sql, const std::vector<Sqlite::Value>& values) {
  std::vector<SqlRow> rows;
  attempt([&] { rows = handle_.execute(sql, values); });
  return rows;
}

bool Database::attempt(const std::function<void()>& access) {
  // Only SqlError is caught; other exceptions pass through to write, which restores unsaved_ and
  // throws them on.
  try {
    access();
    return true;
  } catch (const SqlError& error) {
    log::warn(error.what());
    ++failedWrites_;
    transientFailures_ += error.isTransient();
    return false;
  }
}

std::string Database::sourceOf(const std::string& table) const {
  return fmt::format("{}/{}, table {}", DIR, file_.filename().string(), table);
}

void Database::keepCopy(std::string_view label) {
  // The repair keeps the damaged file once there is room for it.
  if (contains(keptCopies_, label) || isOnHold()) {
    return;
  }
  // Noted before copying, so a copy that fails is not tried again in this run.
  keptCopies_.emplace_back(label);
  const Path copy = copyName(file_, label);
  std::error_code ignored;
  std::filesystem::copy_file(file_, copy, ignored);
  // Recent changes may exist only in the log, which SQLite looks for under the database's name
  // with "-wal" added.
  std::filesystem::copy_file(file_.string() + "-wal", copy.string() + "-wal", ignored);
}

}  // namespace zq
