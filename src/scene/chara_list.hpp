// The overlay that presents the cast.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> CHARA_LIST_SCENE{"scene.chara_list"};

void defineCharaListScene(class Game& game);

}  // namespace zq
