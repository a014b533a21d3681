#include "app/scenes.hpp"

#include "scene/chara_list.hpp"
#include "scene/empty.hpp"
#include "scene/part_start_animation.hpp"

namespace zq {

void defineScenes(Game& game) {
  defineEmptyScene(game);
  definePartStartAnimationScene(game);
  defineCharaListScene(game);
}

}  // namespace zq
