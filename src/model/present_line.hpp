// What a character says about a souvenir or a set of costumes.
#pragma once

#include "core/random.hpp"
#include "model/catalogue.hpp"

namespace zq {

class CostumeBag;

struct PresentLine {
  enum class Type { omiyage, costume, other };

  static PresentLine read(const JsonReader& json);

  std::string presentLineId;
  std::string characterId;
  std::string title;
  /// A line of the main episode.
  std::string lineId;
  /// Absent on a line for any souvenir.
  std::optional<std::string> presentId;
  std::optional<std::string> achievementId;
  /// The costumes that must all be owned; empty on a line for any costume.
  std::vector<std::string> costumeIds;
  Type lineType = Type::other;
  bool isRecordInPresentLineLog = false;
  bool isRecordInCostumeLineLog = false;
};

struct PresentLines : Catalogue<PresentLines, PresentLine> {
  using Catalogue::Catalogue;

  struct OfCharacter {
    std::vector<const PresentLine*> costumeLines;
    std::vector<const PresentLine*> presentLines;
  };

  /// One of the character's lines for these souvenirs, else a general one, else null.
  const PresentLine* getByPresentIds(std::string_view characterId,
                                     const std::vector<std::string>& presentIds,
                                     Random& random) const;
  /// The line of the largest owned set that has this costume, else a general one, else null.
  const PresentLine* getByCostumeId(std::string_view characterId, std::string_view costumeId,
                                    const CostumeBag& costumeBag, Random& random) const;
  std::vector<const PresentLine*> findByPresentLineIds(const std::vector<std::string>& ids) const;
  OfCharacter findByCharaId(std::string_view charaId) const;
};

}  // namespace zq
