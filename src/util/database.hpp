// The save: one SQLite file in which each model keeps one JSON document in a table of its own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/file_fault.hpp"
#include "core/json.hpp"
#include "core/signal.hpp"
#include "core/sqlite.hpp"
#include "util/database_repair.hpp"

namespace zq {

/// A failure of the storage is a warning, never an exception: a read then gives nothing and a write
/// leaves the old document. A document that could not be written for a full or failing disk is
/// written with the next write that succeeds, together with all that was written with it, so the
/// file never holds half of a change. A table name that is no plain identifier throws.
class Database {
public:
  static constexpr const char* DIR = "db";
  /// The patch downloader's table, which holds no document.
  static constexpr const char* FILES_TABLE = "downloaded_files";
  static constexpr const char* FILES_COLUMNS = "(file UNIQUE, md5sum)";
  static constexpr const char* DOCUMENT_COLUMNS = "(id INTEGER PRIMARY KEY, data)";
  /// The log of the steps that brought the save up to date, which every start writes.
  static constexpr const char* MIGRATION_TABLE = "migration";

  /// Opens `<documents>/db/<name>.db`, after rebuilding it when it cannot be used. A file that
  /// cannot be opened at all, such as a folder in its place, is left alone: the run reads nothing
  /// from it, and every write is refused as on a full disk.
  Database(const Path& documents, std::string name);

  const std::string& name() const { return name_; }
  const Path& file() const { return file_; }
  /// How warnings name a table of this file.
  std::string sourceOf(const std::string& table) const;
  /// What became of the file, when it could not be used as it was and the player has not been
  /// told yet.
  const std::optional<SaveRepair>& repair() const { return repair_; }
  /// The file is damaged and there was no room to rebuild it: it is read as it is, and every write
  /// is refused as on a full disk, until a later start finds the room.
  bool isRepairPutOff() const { return repair_ && repair_->isPutOff; }
  /// Why the file cannot be opened, when it cannot.
  const std::optional<FileFault>& fault() const { return fault_; }
  /// Nothing of the file is written in this run, and what it holds may not all be read: its repair
  /// is put off, or it cannot be opened.
  bool isOnHold() const { return isRepairPutOff() || fault_; }
  /// The player has been told of the repair; later runs will not answer it.
  void forgetRepair() { zq::forgetRepair(file_); }
  /// The table's document could not be read at all in this run, as when its row was damaged.
  bool isLost(const std::string& table) const;
  /// Some or all of the table's document could not be read in this run.
  bool isDamaged(const std::string& table) const;
  /// A value at or under the JSON pointer, such as "/receivedPresents", was left out in this run.
  bool isLeftOut(const std::string& table, std::string_view pointer) const;
  /// A write has failed for a full or failing disk in this run, and none has reached the file
  /// since (`keepInTheFile`).
  bool hasRefusedWrites() const { return hasRefusedWrites_; }
  /// Moves what the log beside the file holds into the file itself. A disk that took a write into
  /// the log may still have no room for it in the file, so only a write that got there shows the
  /// disk has room again. False when not all of it got there.
  bool keepInTheFile();

  void createTable(const std::string& table);
  /// The document, absent when there is none. When it cannot be read, a copy of the file is first
  /// kept beside it, since the caller is about to save its defaults.
  JsonReader select(const std::string& table);
  /// Replaces the document; within a transaction, at its end. False when nothing was written.
  bool update(const std::string& table, const Json& document);
  /// The same, with its keys in the order in which they were put.
  bool updateInOrder(const std::string& table, const OrderedJson& document);
  /// Takes a value of the wrong shape out of the document that `select` gave, for the rest of the
  /// run or until the document is replaced, and keeps a copy of the file. False when the error
  /// concerns no document of this database.
  bool leaveOut(const JsonError& error);
  /// Replaces the document that `select` gave by `kept`, or by none, after keeping a copy of the
  /// file. `reason` is warned of.
  void setAside(const std::string& table, const Json& kept, std::string_view reason);
  /// Keeps a copy of the file beside it, named by `label` and its contents, before a change that
  /// cannot be taken back: once a run for each label.
  void keepCopy(std::string_view label = "damaged");

  /// Keeps all that `body` writes or none of it: false when a write failed, and what a full or
  /// failing disk refused is written later. An exception undoes the writes too, and is passed on.
  /// May be nested.
  bool transaction(const std::function<void()>& body) { return write(body, true); }
  /// A transaction that is forgotten when it fails, for a change that its caller takes back then.
  bool tryTransaction(const std::function<void()>& body) { return write(body, false); }

  std::vector<std::string> getTableNames();
  /// Every document by the name of its table.
  Json getAll(const std::vector<std::string>& excludedTables = {});
  /// Empties every table, even when locked.
  bool deleteAll();

  /// No document changes for the rest of the run.
  void lock() { isLocked_ = true; }
  bool isLocked() const { return isLocked_; }

  /// A statement on the one table that holds no document. It ignores the lock.
  std::vector<SqlRow> run(std::string_view sql, const std::vector<Sqlite::Value>& values = {});

  /// Runs the exit listeners, the last chance to save, and leaves the whole save in the file
  /// itself, so that the game may end without closing it.
  void exit();

  /// The game is about to exit: the last chance to save.
  Signal<> appExiting;
  /// A write failed for a full or failing disk, the first time in a run.
  Signal<> writesRefused;

private:
  bool write(const std::function<void()>& body, bool isKeptForLater);
  bool updateText(const std::string& table, std::string encoded);
  bool attempt(const std::function<void()>& access);
  void writeUnsaved();
  void makeTable(const std::string& table);

  std::string name_;
  Path file_;
  std::optional<FileFault> fault_;
  std::optional<SaveRepair> repair_;
  Sqlite handle_;
  /// Documents as they read once their unreadable values have been left out, by table.
  std::map<std::string, JsonReader> mended_;
  /// The JSON text of each document that is not yet in the file, by table.
  std::map<std::string, std::string> unsaved_;
  /// Tables whose documents the file refused, for a reason that writing again would not mend.
  std::vector<std::string> refused_;
  /// Tables that a full disk kept from being made: each is made with its first write.
  std::vector<std::string> uncreated_;
  /// Tables whose documents could not be read whole, and those of which nothing could be read.
  std::vector<std::string> damaged_;
  /// Each value left out: its table and JSON pointer.
  std::vector<std::pair<std::string, std::string>> leftOut_;
  std::vector<std::string> lost_;
  bool hasRefusedWrites_ = false;
  int depth_ = 0;
  int transientFailures_ = 0;
  bool isLocked_ = false;
  std::vector<std::string> keptCopies_;
  int failedWrites_ = 0;
};

}  // namespace zq
