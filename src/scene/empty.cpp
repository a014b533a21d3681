/*
 * Shows black and, counting from the end of the show transition, calls onComplete after the given
 * time, unless the scene starts to hide first.
 */
#include "scene/empty.hpp"

#include "scene/container_scene.hpp"

namespace zq {
namespace {

class EmptyScene : public ContainerScene<EmptyParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void didShow() override { visit.after(params.time, params.onComplete); }

  TapFilter& black_ = container.add<TapFilter>({.color = BLACK});
};

}  // namespace

void defineEmptyScene(Game& game) {
  defineScene<EmptyScene>(game, EMPTY_SCENE);
}

}  // namespace zq
