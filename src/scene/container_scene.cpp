#include "scene/container_scene.hpp"

#include "view/modal.hpp"

namespace zq {

BasicScene::BasicScene(Game& game)
    : Scene(game.ui.stage),
      game(game),
      player(game.player),
      ui(game.ui),
      container(adopt(std::make_unique<View>(ui))) {
  container.fitToScreen();
}

void BasicScene::enter(Phase phase) {
  switch (phase) {
    case Phase::willShow:
      log::print(name, "show", "will");
      willShow();
      break;
    case Phase::didShow:
      log::print(name, "show", "did", "キーイベント購読開始");
      ui.keys.addKeyEventListener(visit, [this](const KeyEvent& key) { return onKey(key); });
      didShow();
      break;
    case Phase::willHide:
      log::print(name, "hide", "will", "キーイベント購読解除");
      scope().scheduler().protect([this] { willHide(); });
      visit.cancel();
      break;
    case Phase::didHide:
      log::print(name, "hide", "did");
      didHide();
      break;
  }
}

void BasicScene::confirmBack() {
  ui.modal.show(visit, {.message = tr("前のページへ戻るか確認"),
                        .buttonLabels = {tr("キャンセル"), tr("戻る")},
                        .buttonListener = [this](int button) {
                          if (button == 2) {
                            const std::string& previous = game.scenes.previousId();
                            game.scenes.gotoScene(previous.empty() ? "scene.home" : previous);
                          }
                        }});
}

}  // namespace zq
