// Who stands in the club room, and before which background.
#pragma once

#include <array>

#include "model/saved_document.hpp"

namespace zq {

/// Reads the save when it is made and writes it at every change.
class ClubRoomActor {
public:
  enum Side { POS_LEFT, POS_RIGHT };
  /// By side.
  using Pair = std::array<std::string, 2>;

  explicit ClubRoomActor(Database& db);

  /// A side that was never chosen has its default character.
  Pair getClubRoomCharacterIds() const;
  /// Refuses the character who was chosen for the other side.
  bool setRoomCharaId(const std::string& charaId, Side side);
  /// Both sides at once, so that they can be exchanged.
  void setRoomCharaIds(const Pair& charaIds);

  const std::string& roomBgId() const { return roomBgId_; }
  void setRoomBgId(std::string bgId);

private:
  void save();

  SavedDocument document_;
  std::array<std::optional<std::string>, 2> roomCharacterIds_;
  std::string roomBgId_;
};

}  // namespace zq
