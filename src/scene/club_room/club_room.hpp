// The club room's hub, which lies between the title and the story.
#pragma once

#include <optional>
#include <string>

#include "scene/scene_id.hpp"

namespace zq {

struct ClubRoomParams {
  static ClubRoomParams fromTexts(const SceneTexts& texts) {
    return {maybeText(texts, "settingBg")};
  }

  /// The id of a background to put up on arrival.
  std::optional<std::string> settingBg;
};

inline constexpr SceneId<ClubRoomParams> CLUB_ROOM_SCENE{"scene.club_room.club_room"};

void defineClubRoomScene(class Game& game);

}  // namespace zq
