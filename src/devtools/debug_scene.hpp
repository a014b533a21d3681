// The screen that holds the debug menu. Nothing leads to it: name it as the initial scene.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> DEBUG_MENU_SCENE{"scene.debug_menu"};

void defineDebugMenuScene(class Game& game);

}  // namespace zq
