/*
 * Holds the ids of the unlocked characters in memory and writes the whole list back on each
 * change.
 */
#include "model/game_manager.hpp"

#include <nlohmann/json.hpp>

#include "core/lists.hpp"
#include "model/player_state.hpp"

namespace zq {

GameManager& PlayerState::gameManager() {
  return model<GameManager>(db);
}

GameManager::GameManager(Database& db)
    : document_(db, "game_manager"),
      unlockFriendChars_(document_.read()["unlockFriendChars"].texts()) {}

GameManager::CharaIds GameManager::getLockedCharasByCharaIds(CharaIds charaIds) const {
  // `charaIds` is the method's own copy, so it is filtered in place and keeps the caller's order.
  std::erase_if(charaIds,
                [this](const std::string& id) { return contains(unlockFriendChars_, id); });
  return charaIds;
}

void GameManager::setUnlockFriendCharas(const CharaIds& charaIds) {
  for (const std::string& id : charaIds) {
    // An id already in the list keeps its place, which preserves the order of joining.
    addOnce(unlockFriendChars_, id);
  }
  save();
}

void GameManager::save() {
  document_.write({{"unlockFriendChars", unlockFriendChars_}});
}

}  // namespace zq
