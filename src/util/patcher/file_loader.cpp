#include "util/patcher/file_loader.hpp"

#include "core/log.hpp"
#include "util/patcher/patch_paths.hpp"

namespace zq {

void FileLoader::usePatches(const Path& documents, bool withModules) {
  usesPatchedModules_ = withModules;
  defaultBaseDirs_ = {documents, defaultBaseDirs_.back()};
}

std::optional<Path> FileLoader::fileExists(std::string_view path) const {
  for (const Path& folder : foldersFor(path)) {
    if (const auto file = pathInside(folder, path); file && isFile(*file)) {
      return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FileLoader::load(std::string_view path) const {
  for (const Path& folder : foldersFor(path)) {
    const auto file = pathInside(folder, path);
    if (auto text = file ? readFile(*file) : std::nullopt) {
      return text;
    }
    log::print("WARNING: Can't load:", path, folder.filename());
  }
  return std::nullopt;
}

std::span<const Path> FileLoader::foldersFor(std::string_view path) const {
  const std::span folders(defaultBaseDirs_);
  return isModule(path) && !usesPatchedModules_ ? folders.last(1) : folders;
}

JsonReader FileLoader::loadJson(const std::string& path) {
  if (const auto cached = cache_.find(path); cached != cache_.end()) {
    log::print("キャッシュにヒットしました", path);
    return cached->second;
  }
  const auto text = load(path);
  const auto document = text ? JsonReader::parse(*text, path) : std::nullopt;
  if (!document) {
    log::warn(path, text ? "is not JSON" : "is missing");
    return {};
  }
  return cache_[path] = *document;
}

}  // namespace zq
