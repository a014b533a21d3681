#include "app/scenes.hpp"

#include "scene/empty.hpp"
#include "scene/part_start_animation.hpp"

namespace zq {

void defineScenes(Game& game) {
  defineEmptyScene(game);
  definePartStartAnimationScene(game);
}

}  // namespace zq
