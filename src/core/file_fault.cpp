#include "core/file_fault.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace zq {
namespace {

FileFault faultOf(const Path& file, const std::error_code& error) {
  using enum FileFault::Kind;
  const auto kind =
      error == std::errc::no_such_file_or_directory                               ? missing
      : error == std::errc::is_a_directory || error == std::errc::not_a_directory ? notAFile
      : error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
              error == std::errc::read_only_file_system
          ? notPermitted
          : other;
  return {file, kind, error.message()};
}

/// Why the file cannot be opened to be read and written, when it cannot.
std::optional<FileFault> faultOfFile(const Path& file) {
  std::error_code error;
  const auto link = std::filesystem::symlink_status(file, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    return faultOf(file, error);
  }
  if (!std::filesystem::exists(link)) {
    return std::nullopt;
  }
  const auto target = std::filesystem::status(file, error);
  if (!std::filesystem::exists(target)) {
    return faultOf(file, std::make_error_code(std::errc::no_such_file_or_directory));
  }
  if (std::filesystem::is_directory(target)) {
    return faultOf(file, std::make_error_code(std::errc::is_a_directory));
  }
  if (!std::filesystem::is_regular_file(target)) {
    return FileFault{file, FileFault::Kind::notAFile, "not a regular file"};
  }
  const int opened = open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (opened < 0) {
    return faultOf(file, std::error_code(errno, std::generic_category()));
  }
  close(opened);
  return std::nullopt;
}

}  // namespace

std::optional<FileFault> faultOfDatabase(const Path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (auto fault = faultOfFile(file.string() + suffix)) {
      return fault;
    }
  }
  const Path folder = file.parent_path();
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
    return std::nullopt;  // made with the file
  }
  // A link to nothing or a file in the folder's place would otherwise be taken for a folder not
  // made yet. Asked with the rights that files are opened with.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return faultOf(folder, std::error_code(errno, std::generic_category()));
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return faultOf(folder, std::make_error_code(std::errc::not_a_directory));
  }
  return std::nullopt;
}

FileFault faultOfFolder(const Path& folder, const std::error_code& error) {
  return faultOf(folder, error);
}

UnopenedFile::UnopenedFile(FileFault fault)
    : Error(fault.file.string() + " cannot be opened: " + fault.reason), fault_(std::move(fault)) {}

}  // namespace zq
