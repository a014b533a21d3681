// The screen that plays a trial. Its id and parameters are in "scene/part_scene.hpp".
#pragma once

namespace zq {

void defineJudgeScene(class Game& game);

}  // namespace zq
