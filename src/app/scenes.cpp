#include "app/scenes.hpp"

#include "scene/empty.hpp"

namespace zq {

void defineScenes(Game& game) {
  defineEmptyScene(game);
}

}  // namespace zq
