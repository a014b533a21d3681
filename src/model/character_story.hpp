// The bond stories: story parts that belong to one character.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct CharacterStory {
  static CharacterStory read(const JsonReader& json);

  std::string characterStoryId;
  std::string characterId;
  /// The story part of the main episode that plays it.
  std::string partId;
  int level = 0;
  std::string name;
  std::string summary;
  /// The part, and its episode, that must be cleared before it can be played.
  std::string epIdCondition;
  std::optional<std::string> partIdCondition;
  std::vector<std::string> mainCharacters;
  /// Granted when it has been played.
  std::vector<std::string> stillIds;
};

/// Every list is in file order.
struct CharacterStories : Catalogue<CharacterStories, CharacterStory> {
  static constexpr char FILE_PATH[] = "json/character_story.json";

  using Catalogue::Catalogue;

  std::vector<const CharacterStory*> findByStoryIds(const std::vector<std::string>& ids) const;
  const CharacterStory* findByStoryId(std::string_view id) const;
  std::vector<const CharacterStory*> findByCharaId(std::string_view charaId) const;
  const CharacterStory* getStory(std::string_view charaId, int level) const;
};

}  // namespace zq
