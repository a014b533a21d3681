// The text file that says where a skeleton's pictures lie on its pages.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/geometry.hpp"

namespace zq {

struct SkeletonAtlas {
  struct Region {
    size_t page = 0;
    /// In shares of the page, so that a page may be replaced by a finer or coarser one.
    Box area;
  };

  /// Throws an `Error` that names `source` and the line.
  static SkeletonAtlas parse(const std::string& text, const std::string& source);

  /// File names in the atlas's own folder.
  std::vector<std::string> pages;
  std::map<std::string, Region> regions;
};

}  // namespace zq
