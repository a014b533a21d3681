#include "scene/fanbook_list.hpp"

#include "scene/club_room/journal.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/story_links.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/back_btn.hpp"
#include "view/fanbook.hpp"
#include "view/fanbook_list.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

class FanbookListScene : public ContainerScene<FanbookListParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    list_.show(Fanbooks::load(game.files), player.productItemBag());
    header_.show();
  }

  void willHide() override { reader_.hide(); }

  void didHide() override {
    header_.hide();
    list_.hide();
  }

  void read(const Fanbook& fanbook) {
    ui.ads.addBlocker("fanbook");
    ui.ads.hideFooters();
    reader_.show(fanbook, [this, prevBgm = ui.bgm.currentAudioSource()] {
      ui.ads.showFooters();
      ui.ads.removeBlocker("fanbook");
      ui.bgm.play(prevBgm);
    });
    ui.bgm.play("audio/bgm/namida6.mp3");
  }

  Callback<> comeBack() {
    return [&game = game, given = params] { game.gotoScene2(FANBOOK_LIST_SCENE, given); };
  }

  void goBack() {
    if (params.onBack) {
      params.onBack();
    } else {
      game.gotoScene2(JOURNAL_SCENE);
    }
  }

  FanbookList& list_ =
      container.add<FanbookList>([this](const Fanbook& fanbook) { read(fanbook); },
                                 [this] { showEarlyBonusTutorial(game, tutorial_, comeBack()); });
  View& headerLayer_ = container.addGroup();
  BackBtn& backBtn_ = container.add<BackBtn>({.onRelease = [this] { goBack(); }});
  View& popups_ = container.addGroup();
  Header header_{game, headerLayer_, popups_};
  TutorialView& tutorial_ = popups_.add<TutorialView>();
  FanbookReader& reader_ = container.add<FanbookReader>();
};

}  // namespace

void defineFanbookListScene(Game& game) {
  defineScene<FanbookListScene>(game, FANBOOK_LIST_SCENE);
}

}  // namespace zq
