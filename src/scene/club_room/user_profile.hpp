// The overlay that shows and edits the player's profile.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> USER_PROFILE_SCENE{"scene.club_room.user_profile"};

void defineUserProfileScene(class Game& game);

}  // namespace zq
