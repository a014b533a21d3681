// What the player has unlocked of each character: stories, lines and stills.
#pragma once

#include <deque>

#include "model/saved_document.hpp"

namespace zq {

struct PresentLine;

/// Each list is in order of arrival and holds no id twice.
struct CharacterLog {
  static CharacterLog read(const JsonReader& json);
  Json toJson() const;

  std::string characterId;
  std::vector<std::string> characterStories;
  std::vector<std::string> presentLines;
  std::vector<std::string> costumeLines;
  std::vector<std::string> clubRoomLines;
  std::vector<std::string> stills;
};

/// The logs only grow, and every change is written at once.
class CharacterLogs {
public:
  explicit CharacterLogs(Database& db);

  /// A character without a log gets an empty one. A log never moves.
  const CharacterLog& findByCharaId(std::string_view charaId) { return logOf(charaId); }

  void addCharacterStory(std::string_view charaId, const std::string& storyId);
  /// The line's own flags say whether it counts as a present line, a costume line, both or neither.
  void addPresentLine(std::string_view charaId, const PresentLine& line);
  void addClubRoomLine(std::string_view charaId, const std::string& conversationId);
  void addStill(std::string_view charaId, const std::string& stillId);
  bool isOwnClubRoomLine(std::string_view charaId, std::string_view conversationId);
  bool isOwnStill(std::string_view charaId, std::string_view stillId);
  void save();

private:
  CharacterLog& logOf(std::string_view charaId);

  SavedDocument document_;
  std::deque<CharacterLog> data_;
};

}  // namespace zq
