// The hints of an episode's investigations.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Hint {
  /// Made from the part, the step and the hint's place among all those of the part.
  std::string hintId;
  int progressId = 0;
  std::string text;
};

struct HintsOfPart {
  static HintsOfPart read(const JsonReader& json);

  std::vector<const Hint*> findHintsByProgressId(int progressId) const;
  /// The hint just before this one in the same step, or null.
  const Hint* getPreviousHint(int progressId, std::string_view hintId) const;

  std::string partId;
  std::vector<Hint> hints;
};

struct Hints : Catalogue<Hints, HintsOfPart> {
  using Catalogue::Catalogue;

  const HintsOfPart* findPartByPartId(std::string_view id) const {
    return findBy(data, &HintsOfPart::partId, id);
  }
};

}  // namespace zq
