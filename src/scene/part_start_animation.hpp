// The overlay that announces the start of an investigation, and hides itself.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

struct PartStartAnimationParams {
  /// Only an investigation that is starting shows it, over itself.
  static bool canOpen(const std::string&, const SceneTexts&, PlayerState&) { return false; }
};

inline constexpr SceneId<PartStartAnimationParams> PART_START_ANIMATION_SCENE{
    "scene.part_start_animation"};

void definePartStartAnimationScene(class Game& game);

}  // namespace zq
