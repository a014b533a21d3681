// Which files a patch may touch, and the kinds of files in one.
#pragma once

#include <optional>
#include <string>

#include "core/files.hpp"

namespace zq {

/// The start of the name of each tag's list file, in the root of the documents folder.
inline constexpr std::string_view LIST_FILE_MARK = "downloaded_files_";

/// A plain relative path that keeps clear of the saves, the environment files and the list files,
/// as does its unzipped twin.
bool isPatchablePath(std::string_view path);
/// Where a patchable path lies in the documents folder; nothing when a link is on the way.
std::optional<Path> placeOfPatchFile(const Path& documents, std::string_view path);

/// Where a patch's files wait, under the data folder, until the whole patch is in.
Path patchDrafts(const Path& dataDir);

bool isModule(std::string_view path);
/// A module or master data: small, and so checked by its contents.
bool isJsonText(std::string_view path);
/// The path without its final ".zip", when it has one.
std::optional<std::string> unzippedTwin(std::string_view path);

/// False for master data that does not decode, and for a module that is no JSON record.
bool isWellFormed(std::string_view path, std::string_view contents);

}  // namespace zq
