#include "util/patcher/patch_paths.hpp"

#include "config/settings.hpp"
#include "core/lists.hpp"
#include "core/text.hpp"
#include "util/database.hpp"

namespace zq {

bool isPatchablePath(std::string_view path) {
  const std::vector<std::string> parts = split(path, "/");
  if (!isSafePath(path) || contains(parts, "") || contains(parts, ".")) {
    return false;
  }
  const std::string root = toLower(parts.front());
  const bool isReserved = root == Database::DIR || root == Settings::ENV_FILE ||
                          root == Settings::PATCH_ENV_FILE ||
                          root.find(LIST_FILE_MARK) != root.npos;
  const auto twin = unzippedTwin(path);
  return !isReserved && (!twin || isPatchablePath(*twin));
}

std::optional<Path> placeOfPatchFile(const Path& documents, std::string_view path) {
  if (!isPatchablePath(path)) {
    return std::nullopt;
  }
  Path place = documents;
  for (const Path& part : Path(path)) {
    std::error_code ignored;
    if (std::filesystem::is_symlink(place /= part, ignored)) {
      return std::nullopt;
    }
  }
  return place;
}

Path patchDrafts(const Path& dataDir) {
  return dataDir / "tmp/patches";
}

bool isModule(std::string_view path) {
  return path.ends_with(".module");
}

bool isJsonText(std::string_view path) {
  return isModule(path) || path.ends_with(".json");
}

std::optional<std::string> unzippedTwin(std::string_view path) {
  return path.ends_with(".zip") ? std::optional(cutExtension(path)) : std::nullopt;
}

bool isWellFormed(std::string_view path, std::string_view contents) {
  if (!isJsonText(path)) {
    return true;
  }
  const auto json = JsonReader::parse(contents, "");
  return json && (!isModule(path) || json->isRecord());
}

}  // namespace zq
