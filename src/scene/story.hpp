// The screen that plays a story part. Its id and parameters are in "scene/part_scene.hpp".
#pragma once

namespace zq {

void defineStoryScene(class Game& game);

}  // namespace zq
