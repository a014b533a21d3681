/*
 * Gives each scene its container and turns the phases of a transition into the hooks that scenes
 * override. Key events reach onKey only between didShow and willHide, because the listener is
 * bound to visit.
 */
#include "scene/container_scene.hpp"

#include "extension/key_stack.hpp"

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
      // Comes after the hook, which may still use visit, and before didHide, where nothing bound
      // to it is listening any more.
      visit.cancel();
      break;
    case Phase::didHide:
      log::print(name, "hide", "did");
      didHide();
      break;
  }
}

void BasicScene::closeOverlay() {
  if (game.scenes.overlayId() == name) {
    game.hideOverlay();
  } else {
    ui.goBack();
  }
}

}  // namespace zq
