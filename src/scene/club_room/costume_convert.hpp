// The overlay in which costumes are exchanged for souvenirs.
#pragma once

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct CostumeConvertParams {
  /// The exchange may have changed what a character wears.
  Callback<> onHidden;
};

inline constexpr SceneId<CostumeConvertParams> COSTUME_CONVERT_SCENE{
    "scene.club_room.costume_convert"};

void defineCostumeConvertScene(class Game& game);

}  // namespace zq
