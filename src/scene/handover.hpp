// The overlay that moves the save to or from another device.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> HANDOVER_SCENE{"scene.handover"};

void defineHandoverScene(class Game& game);

}  // namespace zq
