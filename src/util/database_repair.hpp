// A save that SQLite can no longer use, rebuilt from what of it still reads, with its account
// looked for wherever it may still lie.
#pragma once

#include <optional>

#include "core/sqlite_repair.hpp"

namespace zq {

/// What became of a damaged save.
using SaveRepair = FileRepair;

/// Rebuilds the save when it cannot be used, as `rebuildIfDamaged` does. The account's document,
/// when the rebuilt table holds none, is looked for under another row and then in the damaged
/// bytes; a table of rows that hold no account is counted as lost. A note of the repair stays
/// beside the file, so that every opening answers it, until `forgetRepair`.
std::optional<SaveRepair> repairIfDamaged(const Path& file);
/// The player has been told of the repair.
void forgetRepair(const Path& file);

}  // namespace zq
