// The trials' puzzles: tap the suspicious spot of a picture before the time runs out.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Puzzle {
  static Puzzle read(const JsonReader& json);

  std::string puzzleId;
  std::string question;
  /// The whole picture, under image/puzzle/.
  std::string incorrectImage;
  /// The spot, on a clear sheet of the picture's size.
  std::string correctImage;
  std::string correctReactionLineId;
  /// Played when the time has run out.
  std::string incorrectReactionLineId;
  int limitSeconds = 1;
};

struct Puzzles : Catalogue<Puzzles, Puzzle> {
  using Catalogue::Catalogue;

  const Puzzle* findById(std::string_view id) const { return findBy(data, &Puzzle::puzzleId, id); }
};

}  // namespace zq
