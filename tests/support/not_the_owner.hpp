// A save or server file that another user owns, as a run with root's rights leaves it.
#pragma once

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include "core/files.hpp"

namespace zq {

/// From now on this thread opens files as a player who owns the folder but not the file
/// itself, as after a run with root's rights. Without those rights the file's mode alone keeps it
/// shut.
class NotTheOwner {
public:
  static constexpr uid_t PLAYER = 65534;

  /// `file` may be a folder, which the player can then open but not write into.
  NotTheOwner(const Path& folder, const Path& file)
      : file_(file), mode_(status(file).permissions()) {
    using enum std::filesystem::perms;
    const bool isFolder = std::filesystem::is_directory(file);
    if (geteuid() != 0) {
      std::filesystem::permissions(file, isFolder ? owner_read | owner_exec : none);
      return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      EXPECT_EQ(lchown(entry.path().c_str(), PLAYER, PLAYER), 0);
    }
    EXPECT_EQ(lchown(folder.c_str(), PLAYER, PLAYER), 0);
    EXPECT_EQ(chown(file.c_str(), 0, 0), 0);
    std::filesystem::permissions(
        file, isFolder ? owner_all | group_read | group_exec | others_read | others_exec
                       : owner_read | owner_write);
    setfsgid(PLAYER);
    setfsuid(PLAYER);
  }
  ~NotTheOwner() {
    if (geteuid() != 0) {
      std::filesystem::permissions(file_, mode_);
      return;
    }
    setfsuid(0);
    setfsgid(0);
  }
  NotTheOwner(const NotTheOwner&) = delete;
  NotTheOwner& operator=(const NotTheOwner&) = delete;

private:
  Path file_;
  std::filesystem::perms mode_;
};

}  // namespace zq
