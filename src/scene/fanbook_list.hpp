// The screen on which fanbooks are chosen and read.
#pragma once

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct FanbookListParams {
  /// By default the journal.
  Callback<> onBack;
};

inline constexpr SceneId<FanbookListParams> FANBOOK_LIST_SCENE{"scene.fanbook_list"};

void defineFanbookListScene(class Game& game);

}  // namespace zq
