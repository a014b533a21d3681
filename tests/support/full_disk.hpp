// A full disk for the save: its file capped at the pages it holds now, or no file allowed to grow
// past a size, which leaves no room for a copy of a file larger than that.
#pragma once

#include <csignal>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "model/item_bag.hpp"
#include "model/player_state.hpp"
#include "model/wallet.hpp"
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

/// Room again, then one more write and a restart: the save holds what the full disk refused, the
/// costume among it, and the money that the write added to `money`. `player` is asked again after
/// the restart, which makes it anew.
inline void expectWhatWasRefusedKeptOnceThereIsRoom(const std::function<PlayerState&()>& player,
                                                    const std::function<void()>& restart,
                                                    const std::string& costume, int money) {
  freeTheDisk(player().db);
  player().wallet().earn({.money = 1});
  restart();
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber(costume), 1);
  EXPECT_EQ(player().wallet().money(), money + 1);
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
