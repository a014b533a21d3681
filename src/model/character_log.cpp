/*
 * Keeps one log of unlocked ids per character in memory and rewrites the whole saved list at each
 * change. The adders and the ownership checks reach their log through `logOf`, which creates a
 * missing one on the spot. The adders then append the id unless it is there and call `save`.
 */
#include "model/character_log.hpp"

#include "core/json_writing.hpp"
#include "core/lists.hpp"
#include "model/player_state.hpp"
#include "model/present_line.hpp"

namespace zq {

CharacterLog CharacterLog::read(const JsonReader& json) {
  return {.characterId = json["characterId"].text(),
          .characterStories = json["characterStories"].texts(),
          .presentLines = json["presentLines"].texts(),
          .costumeLines = json["costumeLines"].texts(),
          .clubRoomLines = json["clubRoomLines"].texts(),
          .stills = json["stills"].texts()};
}

Json CharacterLog::toJson() const {
  return {{"characterId", characterId},     {"characterStories", characterStories},
          {"presentLines", presentLines},   {"costumeLines", costumeLines},
          {"clubRoomLines", clubRoomLines}, {"stills", stills}};
}

CharacterLogs& PlayerState::characterLogs() {
  return model<CharacterLogs>(db);
}

CharacterLogs::CharacterLogs(Database& db) : document_(db, "character_log", DocumentKind::list) {
  std::ranges::move(document_.read().list(CharacterLog::read), std::back_inserter(data_));
}

void CharacterLogs::addCharacterStory(std::string_view charaId, const std::string& storyId) {
  addOnce(logOf(charaId).characterStories, storyId);
  save();
}

void CharacterLogs::addPresentLine(std::string_view charaId, const PresentLine& line) {
  CharacterLog& log = logOf(charaId);
  // The two flags are tested apart, so one line id can enter both lists. With neither set, the
  // call still creates a missing log.
  if (line.isRecordInPresentLineLog) {
    addOnce(log.presentLines, line.presentLineId);
  }
  if (line.isRecordInCostumeLineLog) {
    addOnce(log.costumeLines, line.presentLineId);
  }
  save();
}

void CharacterLogs::addClubRoomLine(std::string_view charaId, const std::string& conversationId) {
  addOnce(logOf(charaId).clubRoomLines, conversationId);
  save();
}

void CharacterLogs::addStill(std::string_view charaId, const std::string& stillId) {
  addOnce(logOf(charaId).stills, stillId);
  save();
}

// Not const, because even a question can add and save an empty log for a character who had none.
bool CharacterLogs::isOwnClubRoomLine(std::string_view charaId, std::string_view conversationId) {
  return contains(logOf(charaId).clubRoomLines, conversationId);
}

bool CharacterLogs::isOwnStill(std::string_view charaId, std::string_view stillId) {
  return contains(logOf(charaId).stills, stillId);
}

void CharacterLogs::save() {
  document_.write(toJsonList(data_));
}

CharacterLog& CharacterLogs::logOf(std::string_view charaId) {
  if (CharacterLog* log = findBy(data_, &CharacterLog::characterId, charaId)) {
    return *log;
  }
  // Appending to a deque leaves references to its elements valid, so logs handed out earlier
  // survive this. A vector could move them.
  data_.push_back({.characterId = std::string(charaId)});
  save();
  return data_.back();
}

}  // namespace zq
