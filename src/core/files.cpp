/*
 * Reads and replaces whole files, checks names from outside, and finds the program's folders. File
 * errors come back as results instead of exceptions, except in `builtResourceFolder`.
 */
#include "core/files.hpp"

#include <cstdlib>
#include <fstream>

#include "core/lists.hpp"
#include "core/text.hpp"

namespace zq {

bool isSafePath(std::string_view relative) {
  // The length is given because the text would otherwise end at its zero byte.
  constexpr std::string_view FORBIDDEN("\\\0", 2);
  // Whole segments are compared: "a..b" passes, "a/../b" does not.
  return !relative.empty() && relative.front() != '/' &&
         relative.find_first_of(FORBIDDEN) == relative.npos &&
         !contains(split(relative, "/"), "..");
}

std::optional<Path> pathInside(const Path& folder, std::string_view relative) {
  return isSafePath(relative) ? std::optional(folder / relative) : std::nullopt;
}

std::string cutExtension(std::string_view name) {
  // The last character that cannot belong to an extension must be the dot: "icon.png" gives
  // "icon", while "icon.PNG" stops at the G and stays whole, as does "icon.".
  const size_t dot = name.find_last_not_of("abcdefghijklmnopqrstuvwxyz0123456789");
  const bool hasExtension = dot != name.npos && name[dot] == '.' && dot + 1 < name.size();
  return std::string(hasExtension ? name.substr(0, dot) : name);
}

bool isFile(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const Path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    return std::nullopt;
  }
  std::string contents(size, '\0');
  // Fails too when the file has shrunk since its size was taken.
  if (!std::ifstream(path, std::ios::binary).read(contents.data(), size)) {
    return std::nullopt;
  }
  return contents;
}

bool writeFile(const Path& path, std::string_view contents) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);

  // Beside the target, so that the rename stays within one file system and replaces the file at
  // once.
  const Path draft = path.string() + ".part";
  std::ofstream file(draft, std::ios::binary);
  file.write(contents.data(), contents.size());
  // Closing flushes, so a full disk may show only now; the check has to follow it.
  file.close();
  if (file) {
    std::filesystem::rename(draft, path, error);
    if (!error) {
      return true;
    }
  }
  std::filesystem::remove(draft, error);
  return false;
}

Path builtResourceFolder() {
  // /build/bin/game gives /build/resource.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resource";
}

Path userDataFolder(std::string_view name) {
  // A variable that is set but empty counts as missing.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return Path(data) / name;
  }
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share" / name;
}

}  // namespace zq
