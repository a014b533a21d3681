#include "scene/club_room/unlock_chara.hpp"

#include "model/character.hpp"
#include "scene/container_scene.hpp"
#include "view/club_room/unlock_club_room_chara.hpp"

namespace zq {
namespace {

class UnlockCharaScene : public ContainerScene<UnlockCharaParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    view_.show(player.characters().findByCharacterIds(params.charaIds), [this] {
      // First, so that an overlay opened by the caller is not the one that closes.
      closeOverlay();
      params.onComplete();
    });
  }

  void willHide() override { view_.stop(); }

  UnlockRoomChara& view_ = container.add<UnlockRoomChara>();
};

}  // namespace

bool UnlockCharaParams::canOpen(const std::string&, const SceneTexts& texts, PlayerState& player) {
  return !player.characters().findByCharacterIds(fromTexts(texts).charaIds).empty();
}

void defineUnlockCharaScene(Game& game) {
  defineScene<UnlockCharaScene>(game, UNLOCK_CHARA_SCENE);
}

}  // namespace zq
