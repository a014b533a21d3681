// Why a database file cannot be opened at all: a folder or a link to nothing in its place, or a
// file that this user may not open, as a run with root's rights leaves it.
#pragma once

#include <optional>
#include <string>

#include "core/error.hpp"
#include "core/files.hpp"

namespace zq {

/// As the system tells it.
struct FileFault {
  enum class Kind { missing, notAFile, notPermitted, other };

  /// The database, the log beside it, or its folder.
  Path file;
  Kind kind = Kind::other;
  /// The system's own words.
  std::string reason;
};

/// Looked at before SQLite opens the file, which would otherwise fail at each use or, for another
/// user's log, keep every statement waiting. A file that is not there yet is made: only a link to
/// nothing is missing. The check changes nothing.
std::optional<FileFault> faultOfDatabase(const Path& file);

/// A folder that cannot be opened or written, for the system's `error`.
FileFault faultOfFolder(const Path& folder, const std::error_code& error);

/// Thrown by what cannot work without the file.
class UnopenedFile : public Error {
public:
  explicit UnopenedFile(FileFault fault);

  const FileFault& fault() const { return fault_; }

private:
  FileFault fault_;
};

}  // namespace zq
