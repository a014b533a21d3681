// The overlay that explains how to reach the true end.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> TRUE_END_CONDITION_SCENE{"scene.true_end_condition"};

void defineTrueEndConditionScene(class Game& game);

}  // namespace zq
