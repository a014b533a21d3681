// The locker room, where a character is dressed.
#pragma once

#include <optional>
#include <string>

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct LockerRoomParams {
  static LockerRoomParams fromTexts(SceneTexts texts);

  std::optional<std::string> charaId;
  /// A costume that was just won.
  std::optional<std::string> presentCostumeId;
  Callback<> onBack;
};

inline constexpr SceneId<LockerRoomParams> LOCKER_ROOM_SCENE{"scene.club_room.locker_room"};

void defineLockerRoomScene(class Game& game);

}  // namespace zq
