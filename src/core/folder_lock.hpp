// One program at a time in a data folder: a lock that the system holds on the open folder itself,
// so that it ends with its program, however that ends, needs no network, and no file left in the
// folder by another user or another run can take it away.
#pragma once

#include "core/error.hpp"
#include "core/files.hpp"

namespace zq {

/// Another program holds the folder.
class FolderInUse : public Error {
public:
  explicit FolderInUse(Path folder);

  const Path& folder() const { return folder_; }

private:
  Path folder_;
};

/// Held from its construction to its destruction. The folder is made when it is missing; when it
/// is in use, nothing in it is made or changed and `FolderInUse` is thrown. A folder that cannot
/// be opened at all (a link to nothing, a file in its place, another user's folder) throws
/// `UnopenedFile`: nothing runs in it unlocked.
class FolderLock {
public:
  explicit FolderLock(const Path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int descriptor_ = -1;
};

}  // namespace zq
