// Reading a zip into memory.
#pragma once

#include <string>
#include <vector>

#include "core/files.hpp"

namespace zq {

struct ZipEntry {
  /// As stored: not checked.
  std::string path;
  std::string contents;
};

/// The files of a zip. Throws an `Error` when it is damaged, holds a link or unpacks to too much.
std::vector<ZipEntry> readZip(const Path& file);

}  // namespace zq
