#include "scene/chara_list.hpp"

#include "model/character.hpp"
#include "scene/container_scene.hpp"
#include "view/chara_list.hpp"
#include "view/chara_profile.hpp"

namespace zq {
namespace {

/// A character who is listed under another record until introduced.
struct Guise {
  std::string_view mainId;
  std::string_view earlierId;
};

constexpr std::array<Guise, 2> GUISES{{{"ネムリ", "謎の声"}, {"ノア", "謎の少女"}}};

class CharaListScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    list_.show(
        listedCharacters(), [this](const Character& chara) { profile_.show(chara); },
        [this] { game.hideOverlay(); });
  }

  Characters::List listedCharacters() const {
    Characters::List charas = player.characters().getCharasInList();
    for (const auto& [mainId, earlierId] : GUISES) {
      const Character* main = player.characters().findByCharaId(mainId);
      const std::string_view leftOut = main && main->isIntroduced ? earlierId : mainId;
      std::erase_if(charas, [&](const Character* chara) { return chara->charaId == leftOut; });
    }
    return charas;
  }

  CharaList& list_ = container.add<CharaList>();
  CharaProfile& profile_ = container.add<CharaProfile>();
};

}  // namespace

void defineCharaListScene(Game& game) {
  defineScene<CharaListScene>(game, CHARA_LIST_SCENE);
}

}  // namespace zq
