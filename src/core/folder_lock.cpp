#include "core/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/log.hpp"

namespace zq {

FolderInUse::FolderInUse(Path folder)
    : Error(folder.string() + " is in use by another program"), folder_(std::move(folder)) {}

FolderLock::FolderLock(const Path& folder) {
  const Path file = folder / FILE;
  // The lock is looked for before the folder is made, so that a folder in use is not touched.
  descriptor_ = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor_ < 0 && errno == ENOENT) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  }
  if (descriptor_ < 0) {
    log::warn("the folder cannot be locked, so another program may use it too:", file.string(),
              std::error_code(errno, std::generic_category()).message());
    return;
  }
  // Held by this open file: the system lets it go when the program ends, even when it is killed.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor_);
    descriptor_ = -1;
    if (error == EWOULDBLOCK) {
      throw FolderInUse(folder);
    }
    log::warn("the folder cannot be locked, so another program may use it too:", file.string(),
              std::error_code(error, std::generic_category()).message());
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}

}  // namespace zq
