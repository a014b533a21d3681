// The title screen, which also greets the player with the day's bonus and news.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> HOME_SCENE{"scene.home"};

void defineHomeScene(class Game& game);

}  // namespace zq
