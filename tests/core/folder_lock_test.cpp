// The data folder's lock: one holder at a time, whatever another user or another run left in the
// folder, and a folder that cannot be opened is a fault, never a run without the lock.
#include "core/folder_lock.hpp"

#include <fcntl.h>

#include "core/file_fault.hpp"
#include "support/fixture.hpp"
#include "support/not_the_owner.hpp"

namespace zq {
namespace {

using FolderLocks = Fixture;

TEST_F(FolderLocks, NothingLeftInTheFolderLetsASecondHolderIn) {
  const Path folder = dir.path() / "data";
  std::filesystem::create_directory(folder);
  const Path left = folder / ".lock";
  // Each entry puts something different where the lock file belongs. The lock must hold in every
  // case, whether it can use what it finds or not.
  const std::vector<std::pair<std::string, std::function<void()>>> leftovers{
      {"nothing", [] {}},
      {"another user's file", [&] { dir.write("data/.lock", ""); }},
      {"a folder", [&] { std::filesystem::create_directory(left); }},
      {"a link to nothing", [&] { std::filesystem::create_symlink(dir.path() / "gone", left); }},
  };
  for (const auto& [name, leave] : leftovers) {
    SCOPED_TRACE(name);
    // Clears what the round before left under this name. For a link, remove_all deletes the link
    // itself and not what it points to.
    std::filesystem::remove_all(left);
    leave();
    // Declared before the lock, so it is destroyed after it and covers the whole round.
    std::optional<NotTheOwner> notTheOwner;
    if (name == "another user's file") {
      notTheOwner.emplace(dir.path(), left);
    }
    const FolderLock held(folder);
    // The braces matter: with parentheses, FolderLock(folder) as a statement would declare a new
    // variable called folder.
    EXPECT_THROW(FolderLock{folder}, FolderInUse);
    EXPECT_THROW(FolderLock{dir.path() / "data" / "." / ""}, FolderInUse) << "another spelling";
    std::filesystem::create_directory_symlink(folder, dir.path() / "linked");
    EXPECT_THROW(FolderLock{dir.path() / "linked"}, FolderInUse) << "through a link";
    // The next round creates this link again, which would throw if it still existed.
    std::filesystem::remove(dir.path() / "linked");
  }
  // The holder ended with the last round, so the folder can be locked again although its leftovers
  // were not cleared.
  const FolderLock again(folder);
}

TEST_F(FolderLocks, AFolderThatCannotBeOpenedIsAFaultAndIsLeftAsItIs) {
  using enum FileFault::Kind;
  const Path folder = dir.path() / "data";
  const Path gone = dir.path() / "gone";
  const std::vector<std::tuple<std::string, std::function<void()>, FileFault::Kind>> cases{
      {"a link to nothing", [&] { std::filesystem::create_symlink(gone, folder); }, missing},
      {"a file", [&] { dir.write("data", "kept"); }, notAFile},
  };
  // The order counts: the last case leaves a plain file, which the check after the loop reads.
  for (const auto& [name, make, kind] : cases) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(folder);
    make();
    try {
      const FolderLock lock(folder);
      // Reached only if the constructor did not throw. An exception of another type is not caught
      // here and fails the test too.
      ADD_FAILURE() << "locked";
    } catch (const UnopenedFile& error) {
      EXPECT_EQ(error.fault().file, folder);
      EXPECT_EQ(error.fault().kind, kind);
    }
    // Opening a dangling link in a way that creates files would make its target, so the target
    // must still be absent.
    EXPECT_FALSE(std::filesystem::exists(gone)) << "nothing is made behind the link";
  }
  EXPECT_EQ(readFile(folder), "kept");
}

}  // namespace
}  // namespace zq
