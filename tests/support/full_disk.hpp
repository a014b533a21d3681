// A full disk for the save: its file capped at the pages it holds now, or no file allowed to grow
// past a size, which leaves no room for a copy of a file larger than that.
#pragma once

#include <csignal>

#include <fmt/format.h>
#include <sys/resource.h>

#include "util/database.hpp"

namespace zq {

/// From now on every write that needs a new page is refused, as on a disk with no byte free.
inline void fillTheDisk(Database& db) {
  const int pages = db.run("PRAGMA page_count").at(0).integer(0);
  db.run(fmt::format("PRAGMA max_page_count = {}", pages));
}

/// Room again, as once the player has freed some space.
inline void freeTheDisk(Database& db) {
  db.run("PRAGMA max_page_count = 1000000");
}

/// While it lasts, no file of this process grows past `bytes`: a write beyond them is refused, as
/// on a disk with no more room than that. Files already larger can still be read and rewritten in
/// place.
class LittleRoom {
public:
  explicit LittleRoom(uintmax_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~LittleRoom() { free(); }
  LittleRoom(const LittleRoom&) = delete;
  LittleRoom& operator=(const LittleRoom&) = delete;

  /// Room again, as once the player has freed some space.
  void free() {
    if (isFull_) {
      isFull_ = false;
      setrlimit(RLIMIT_FSIZE, &before_);
      std::signal(SIGXFSZ, oldSignal_);
    }
  }

private:
  rlimit before_{};
  void (*oldSignal_)(int) = SIG_DFL;
  bool isFull_ = true;
};

}  // namespace zq
