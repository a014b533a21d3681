/*
 * Loads master data files and builds the path of an episode's file, checking the id before it
 * becomes part of the path.
 */
#include "model/catalogue.hpp"

#include <fmt/format.h>

#include "core/text.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {

JsonReader loadMasterFile(FileLoader& files, const std::string& path) {
  return files.loadJson(path);
}

std::string episodeFile(std::string_view episodeId, std::string_view name) {
  require(isIdentifier(episodeId), fmt::format("episodeIdが不正です: {}", episodeId));
  return fmt::format("json/{}/{}.json", episodeId, name);
}

}  // namespace zq
