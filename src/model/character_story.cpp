/*
 * Reads the bond stories and finds them by story id, by character, or by character and level,
 * through linear searches that answer pointers into the catalogue.
 */
#include "model/character_story.hpp"

namespace zq {

CharacterStory CharacterStory::read(const JsonReader& json) {
  // A missing `epIdCondition` becomes "main", while a missing `partIdCondition` stays unset.
  return {.characterStoryId = json["characterStoryId"].text(),
          .characterId = json["characterId"].text(),
          .partId = json["partId"].text(""),
          .level = json["level"].integer(0),
          .name = json["name"].text(""),
          .summary = json["summary"].text(""),
          .epIdCondition = json["epIdCondition"].text("main"),
          .partIdCondition = json["partIdCondition"].maybeText(),
          .mainCharacters = json["mainCharacters"].texts(),
          .stillIds = json["stillIds"].texts()};
}

std::vector<const CharacterStory*> CharacterStories::findByStoryIds(
    const std::vector<std::string>& ids) const {
  // The walk goes over the catalogue, not over `ids`: a repeated id gives its story once, and an
  // unknown id gives nothing.
  return selectIf(data, [&](const auto& story) { return contains(ids, story.characterStoryId); });
}

const CharacterStory* CharacterStories::findByStoryId(std::string_view id) const {
  return findBy(data, &CharacterStory::characterStoryId, id);
}

std::vector<const CharacterStory*> CharacterStories::findByCharaId(std::string_view charaId) const {
  return selectIf(data, [&](const auto& story) { return story.characterId == charaId; });
}

const CharacterStory* CharacterStories::getStory(std::string_view charaId, int level) const {
  // If two stories share character and level, the first in the file wins.
  return findIf(data, [&](const auto& story) {
    return story.characterId == charaId && story.level == level;
  });
}

}  // namespace zq
