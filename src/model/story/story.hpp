// The scripts of an episode's story parts.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Story {
  /// A line, and the question that follows it if there is one.
  struct Content {
    std::string lineId;
    std::optional<std::string> choiceId;
  };

  /// The unit at which a story is resumed.
  struct Section {
    const Content* getNextContent(const Content& content) const;

    std::string sectionId;
    bool watchAdAtFirst = false;
    std::vector<Content> contents;
  };

  static Story read(const JsonReader& json);

  const Section* findSectionById(std::string_view id) const;
  const Section* getNextSection(const Section& section) const;

  std::string partId;
  /// The evidence that may be consulted during a choice.
  std::vector<std::string> itemIds;
  std::vector<Section> sections;
};

struct Stories : Catalogue<Stories, Story> {
  using Catalogue::Catalogue;

  const Story* findByPartId(std::string_view id) const { return findBy(data, &Story::partId, id); }
};

}  // namespace zq
