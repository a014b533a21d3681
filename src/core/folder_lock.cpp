#include "core/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/file_fault.hpp"

namespace zq {
namespace {

int openFolder(const Path& folder) {
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

[[noreturn]] void throwUnopened(const Path& folder, int error) {
  throw UnopenedFile(faultOfFolder(folder, std::error_code(error, std::generic_category())));
}

}  // namespace

FolderInUse::FolderInUse(Path folder)
    : Error(folder.string() + " is in use by another program"), folder_(std::move(folder)) {}

FolderLock::FolderLock(const Path& folder) {
  // The lock is looked for before the folder is made, so that a folder in use is not touched.
  descriptor_ = openFolder(folder);
  std::error_code ignored;
  if (descriptor_ < 0 && errno == ENOENT && !std::filesystem::is_symlink(folder, ignored)) {
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = openFolder(folder);
  }
  if (descriptor_ < 0) {
    throwUnopened(folder, errno);
  }
  // Held by this open folder: the system lets it go when the program ends, even when it is killed.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor_);
    if (error == EWOULDBLOCK) {
      throw FolderInUse(folder);
    }
    throwUnopened(folder, error);
  }
}

FolderLock::~FolderLock() {
  close(descriptor_);
}

}  // namespace zq
