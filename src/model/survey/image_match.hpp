// The investigations' puzzles that are answered by putting pictures in order.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct ImageMatch {
  static ImageMatch read(const JsonReader& json);

  std::string imageMatchId;
  /// Pictures under image/item/, in the order of the answer.
  std::vector<std::string> images;
  /// A picture under image/ui/image_match/.
  std::optional<std::string> bgImage;
  std::string description;
  std::string successLineId;
  std::string failureLineId;
};

struct ImageMatches : Catalogue<ImageMatches, ImageMatch> {
  using Catalogue::Catalogue;

  const ImageMatch* findById(std::string_view id) const {
    return findBy(data, &ImageMatch::imageMatchId, id);
  }
};

}  // namespace zq
