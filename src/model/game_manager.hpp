// The progress that all episodes share: who has joined the club room.
#pragma once

#include "model/saved_document.hpp"

namespace zq {

class GameManager {
public:
  using CharaIds = std::vector<std::string>;

  explicit GameManager(Database& db);

  bool isClubRoomUnlocked() const { return !unlockFriendChars_.empty(); }
  /// In the order in which they joined.
  const CharaIds& getUnlockCharas() const { return unlockFriendChars_; }
  /// Those of the given characters who have not joined yet.
  CharaIds getLockedCharasByCharaIds(CharaIds charaIds) const;
  void setUnlockFriendCharas(const CharaIds& charaIds);
  void save();

private:
  SavedDocument document_;
  CharaIds unlockFriendChars_;
};

}  // namespace zq
