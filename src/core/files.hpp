// Whole files, and the door for paths from outside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

using Path = std::filesystem::path;

/// Whether a name from outside stays inside the folder it is looked up in: relative, without "..".
bool isSafePath(std::string_view relative);
/// The place of an outside name in a folder, or nothing when it would leave the folder.
std::optional<Path> pathInside(const Path& folder, std::string_view relative);

/// The name without a final dot and the lower-case letters and digits after it.
std::string cutExtension(std::string_view name);

bool isFile(const Path& path);
std::optional<std::string> readFile(const Path& path);
/// Replaces the file in one step, making its folders. On failure the old file stays.
[[nodiscard]] bool writeFile(const Path& path, std::string_view contents);

/// The resource folder of the build that the running program belongs to.
Path builtResourceFolder();
/// A program's own folder in the user's data folder: `$XDG_DATA_HOME/name`, or else
/// `~/.local/share/name`.
Path userDataFolder(std::string_view name);

}  // namespace zq
