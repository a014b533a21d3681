// Gives one kind of souvenir at a time to a club member.
#pragma once

#include <optional>
#include <string>

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct PresentParams {
  static PresentParams fromTexts(const SceneTexts& texts) {
    return {maybeText(texts, "characterId"), maybeText(texts, "eventId").value_or("")};
  }

  /// Whose page opens at once.
  std::optional<std::string> characterId;
  std::string eventId;
  /// In place of both ways back.
  Callback<> onBack;
};

inline constexpr SceneId<PresentParams> PRESENT_SCENE{"scene.club_room.present"};

void definePresentScene(class Game& game);

}  // namespace zq
