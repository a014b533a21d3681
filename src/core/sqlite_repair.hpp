// An SQLite file that SQLite can no longer use, rebuilt from what of it still reads: the save and
// the local server's data alike.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files.hpp"

namespace zq {

class Sqlite;

/// The page sizes that SQLite files are made with, the game's own first.
inline constexpr std::array<int, 8> USUAL_PAGE_SIZES{4096,  1024,  2048,  8192,
                                                     16384, 32768, 65536, 512};

/// What became of a damaged file.
struct FileRepair {
  /// The damaged file, kept beside the new one under its damaged name.
  Path kept;
  /// The tables carried into the new file.
  std::vector<std::string> carried;
  /// The tables whose rows could not be read.
  std::vector<std::string> lost;
  /// Not even the list of tables could be read, or the file was empty, so nothing was carried but
  /// what was found by its bytes.
  bool isSchemaLost = false;
  /// The file could not be rebuilt, for want of room for its copies: it is read as it is, nothing
  /// is written into it, and the repair is tried again at the next start.
  bool isPutOff = false;

  bool isLost(const std::string& table) const;
  /// Counts the table as lost, when it was carried.
  void lose(const std::string& table);
};

/// Where a copy of the file is kept: named after its contents, so that a copy replaces no other
/// and the same damage is kept once, as `production.db.damaged-1a2b3c4d`.
Path copyName(const Path& file, std::string_view label = "damaged");

/// Runs on the new file, within the transaction that fills it, once every table that reads has
/// been carried: what the file's owner still finds in the damaged bytes (their header mended).
using SalvageStep =
    std::function<void(Sqlite& rebuilt, const std::string& damaged, FileRepair& repair)>;

/// What the file's owner finds wrong with a file that SQLite reads as sound, such as a table whose
/// rows hold none of what it is for; nothing when there is nothing wrong.
using OwnCheck = std::function<std::optional<std::string>(Sqlite& file)>;

/// Looks at the file before it is opened for use. When SQLite finds it damaged, or it is empty, as
/// a crash can leave it, a new, sound file takes its place, holding each table and index whose rows
/// still read, and the damaged file is kept beside it. A header that no longer says what the file
/// is, or gives a page size that its pages do not have, is written anew first. When the file could
/// not be replaced, as on a full disk, the repair is put off and the file is left as it was. A file
/// that SQLite reads as sound but `check` does not is rebuilt all the same. Nothing when the file
/// is sound or missing.
std::optional<FileRepair> rebuildIfDamaged(const Path& file, const SalvageStep& salvage = {},
                                           const OwnCheck& check = {});

}  // namespace zq
