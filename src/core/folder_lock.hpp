// One program at a time in a data folder: a lock that the system holds for the open file, so that
// it ends with its program, however that ends, and needs no network.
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
/// is in use, nothing in it is made or changed and `FolderInUse` is thrown. A folder in which no
/// lock can be made at all is used without one: what is wrong with it is told by what cannot be
/// written there.
class FolderLock {
public:
  static constexpr const char* FILE = ".lock";

  explicit FolderLock(const Path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool isHeld() const { return descriptor_ >= 0; }

private:
  int descriptor_ = -1;
};

}  // namespace zq
