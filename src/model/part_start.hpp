// Which part an actor is to play.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct PartStart {
  /// The path of one of the episode's master-data files.
  std::string file(std::string_view name) const { return episodeFile(episodeId, name); }

  std::string episodeId;
  std::string partId;
  /// Ignores what was saved of an earlier visit.
  bool isStartOver = false;
};

}  // namespace zq
