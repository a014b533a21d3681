// The one place that decides where a file is read from, so that a patched copy wins.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/files.hpp"
#include "core/json.hpp"

namespace zq {

/// Searches an ordered list of folders. A path that would leave them is never found.
class FileLoader {
public:
  explicit FileLoader(const Path& resourceFolder) : defaultBaseDirs_{resourceFolder} {}

  /// From now on the folder is searched before the resource folder: for modules too, or only for
  /// the other files.
  void usePatches(const Path& documents, bool withModules = true);

  /// The file in the first folder that holds it.
  std::optional<Path> fileExists(std::string_view path) const;
  std::optional<std::string> load(std::string_view path) const;
  /// Decoded once per run. Absent, with a warning, when the file is missing or is not JSON.
  JsonReader loadJson(const std::string& path);

private:
  std::span<const Path> foldersFor(std::string_view path) const;

  std::vector<Path> defaultBaseDirs_;
  bool usesPatchedModules_ = false;
  std::map<std::string, JsonReader> cache_;
};

}  // namespace zq
