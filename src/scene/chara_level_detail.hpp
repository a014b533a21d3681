// One character's bond in one event.
#pragma once

#include <string>

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct CharaLevelDetailParams {
  static CharaLevelDetailParams fromTexts(SceneTexts texts) {
    return {texts["eventId"], texts["eventGroupId"]};
  }

  std::string eventId;
  std::string eventGroupId;
  /// By default the hub.
  Callback<> onBack;
};

inline constexpr SceneId<CharaLevelDetailParams> CHARA_LEVEL_DETAIL_SCENE{
    "scene.chara_level_detail"};

void defineCharaLevelDetailScene(class Game& game);

}  // namespace zq
