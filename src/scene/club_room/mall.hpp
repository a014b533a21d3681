// The mall, where tickets are spent on the lottery.
#pragma once

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct MallParams {
  /// By default the hub.
  Callback<> onBack;
};

inline constexpr SceneId<MallParams> MALL_SCENE{"scene.club_room.mall"};

void defineMallScene(class Game& game);

}  // namespace zq
