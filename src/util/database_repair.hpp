// A save that SQLite can no longer use, rebuilt from what of it still reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files.hpp"

namespace zq {

/// What became of a damaged save.
struct SaveRepair {
  /// The damaged file, kept beside the new one under its damaged name.
  Path kept;
  /// The tables carried into the new file.
  std::vector<std::string> carried;
  /// The tables whose rows could not be read.
  std::vector<std::string> lost;
  /// Not even the list of tables could be read, so nothing was carried but what was found by its
  /// bytes.
  bool isSchemaLost = false;
  /// The file could not be rebuilt, for want of room for its copies: it is read as it is, nothing
  /// is written into it, and the repair is tried again at the next start.
  bool isPutOff = false;

  bool isLost(const std::string& table) const;
};

/// Where a copy of the file is kept: named after its contents, so that a copy replaces no other
/// and the same damage is kept once, as `production.db.damaged-1a2b3c4d`.
Path copyName(const Path& file, std::string_view label = "damaged");

/// Looks at the file before it is opened for use. When SQLite finds it damaged, a new, sound file
/// takes its place, holding each table whose rows still read, and the damaged file is kept beside
/// it; when it could not be replaced, as on a full disk, the repair is put off and the file is left
/// as it was. A note of the repair stays beside the file, so that every opening answers it, until
/// `forgetRepair`.
std::optional<SaveRepair> repairIfDamaged(const Path& file);
/// The player has been told of the repair.
void forgetRepair(const Path& file);

}  // namespace zq
