// The trials of an episode.
#pragma once

#include "model/catalogue.hpp"
#include "model/grade.hpp"

namespace zq {

struct Judge {
  /// A line and at most one gimmick: the first of the three that it names.
  struct Section {
    std::string lineId;
    /// Who is confronted with the answer, and in which clothes.
    std::string targetCharaId;
    std::string targetCharaSkin;
    std::optional<std::string> evidenceChoiceId;
    std::optional<std::string> choicesId;
    std::optional<std::string> puzzleId;
  };

  static Judge read(const JsonReader& json);

  int getLastSectionIndex() const { return sizeOf(sections); }

  std::string partId;
  std::string title;
  std::string charaId;
  /// The number of counted mistakes that leads to the bad end.
  int maxMistakeNum = 1;
  std::string badEndLineId;
  std::vector<std::string> itemIds;
  /// Tried in file order.
  std::vector<ResultBase> rewards;
  std::vector<Section> sections;
};

struct Judges : Catalogue<Judges, Judge> {
  using Catalogue::Catalogue;

  const Judge* findByPartId(std::string_view id) const { return findBy(data, &Judge::partId, id); }
};

}  // namespace zq
