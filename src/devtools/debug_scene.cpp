/*
 * Fills a container with a full-size background, a back button and the debug menu, which gets the
 * player and the audio device, and registers that scene with the game under DEBUG_MENU_SCENE.
 */
#include "devtools/debug_scene.hpp"

#include "scene/container_scene.hpp"
#include "util/device.hpp"
#include "view/back_btn.hpp"
#include "view/debug_menu.hpp"

namespace zq {
namespace {

class DebugMenuScene : public ContainerScene<> {
public:
  explicit DebugMenuScene(Game& game) : ContainerScene(game) {
    container.addImage("image/ui/bg/bg_blue.jpg",
                       {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
    container.add<BackBtn>({});
    container.add<DebugMenu>(player, game.device.audio);
  }
};

}  // namespace

void defineDebugMenuScene(Game& game) {
  defineScene<DebugMenuScene>(game, DEBUG_MENU_SCENE);
}

}  // namespace zq
