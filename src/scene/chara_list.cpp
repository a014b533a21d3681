/*
 * Fills an overlay with the listed characters and opens the profile of the one that is picked.
 */
#include "scene/chara_list.hpp"

#include "model/guise.hpp"
#include "scene/container_scene.hpp"
#include "view/chara_list.hpp"
#include "view/chara_profile.hpp"

namespace zq {
namespace {

class CharaListScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  // The guises are applied anew at each showing. The profile is added after the list and so opens
  // above it.
  void willShow() override {
    const Characters& characters = player.characters();
    list_.show(
        applyGuises(characters.getCharasInList(), characters),
        [this](const Character& chara) { profile_.show(chara); }, [this] { closeOverlay(); });
  }

  CharaList& list_ = container.add<CharaList>();
  CharaProfile& profile_ = container.add<CharaProfile>();
};

}  // namespace

void defineCharaListScene(Game& game) {
  defineScene<CharaListScene>(game, CHARA_LIST_SCENE);
}

}  // namespace zq
