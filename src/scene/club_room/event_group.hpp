// The screen of one group of bond events.
#pragma once

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct EventGroupParams {
  static EventGroupParams fromTexts(SceneTexts texts) { return {texts["eventGroupId"]}; }

  std::string eventGroupId;
  /// By default the hub.
  Callback<> onBack;
};

inline constexpr SceneId<EventGroupParams> EVENT_GROUP_SCENE{"scene.club_room.event_group"};

void defineEventGroupScene(class Game& game);

}  // namespace zq
