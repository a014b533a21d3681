// Where a part-time job is picked and started.
#pragma once

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct PartTimeJobParams {
  /// Runs once the screen has handed over to the hub.
  Callback<> onComplete;
};

inline constexpr SceneId<PartTimeJobParams> PART_TIME_JOB_SCENE{"scene.part_time_job"};

void definePartTimeJobScene(class Game& game);

}  // namespace zq
