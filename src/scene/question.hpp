// The screen that plays a questioning. Its id and parameters are in "scene/part_scene.hpp".
#pragma once

namespace zq {

void defineQuestionScene(class Game& game);

}  // namespace zq
