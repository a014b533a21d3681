// The overlay that announces the start of an investigation, and hides itself.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> PART_START_ANIMATION_SCENE{"scene.part_start_animation"};

void definePartStartAnimationScene(class Game& game);

}  // namespace zq
