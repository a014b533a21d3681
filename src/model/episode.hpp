// The episodes of the story.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

/// The main story, and the default wherever an episode id is missing.
inline constexpr char MAIN_EPISODE[] = "main";

struct Episode {
  static Episode read(const JsonReader& json) {
    return {json["episodeId"].text(), json["title"].text("")};
  }

  std::string episodeId;
  std::string title;
};

struct Episodes : Catalogue<Episodes, Episode> {
  static constexpr char FILE_PATH[] = "json/episodes.json";

  using Catalogue::Catalogue;

  const Episode* findById(std::string_view id) const {
    return findBy(data, &Episode::episodeId, id);
  }
};

}  // namespace zq
