// The overlay that announces new club members by their ids.
#pragma once

#include <string>
#include <vector>

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct UnlockCharaParams {
  static UnlockCharaParams fromTexts(const SceneTexts& texts) {
    return {textList(texts, "charaIds")};
  }
  /// It announces members who must exist.
  static bool canOpen(const std::string& scene, const SceneTexts& texts, PlayerState& player);

  std::vector<std::string> charaIds;
  Callback<> onComplete;
};

inline constexpr SceneId<UnlockCharaParams> UNLOCK_CHARA_SCENE{"scene.club_room.unlock_chara"};

void defineUnlockCharaScene(class Game& game);

}  // namespace zq
