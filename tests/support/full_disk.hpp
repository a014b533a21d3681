// A full disk for the save, made by capping its file at the pages it holds now.
#pragma once

#include <fmt/format.h>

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

}  // namespace zq
