/*
 * Starts an investigation: creates its actor and hands it over to the first room or, if there is
 * none, to the map.
 */
#include "scene/survey.hpp"

#include "model/survey/survey_actor.hpp"
#include "scene/container_scene.hpp"
#include "scene/part_start_animation.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

/// Builds the actor behind a wait message, and goes on to wherever the step begins.
class SurveyScene : public ContainerScene<PartSceneParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // Assignment alone would build the new actor before releasing one still held here.
    actor_.reset();
    actor_ = std::make_shared<SurveyActor>(player, params.start());
    ui.modal.show(visit, {.message = tr("しばらくお待ち下さい")});
  }

  void didShow() override {
    if (!actor_) {
      params.onForceBack();
      return;
    }
    ui.modal.hide();
    const Room* room = actor_->getFirstRoom();
    // The move empties actor_, so the room has to be looked up before it.
    game.gotoScene2(room ? SURVEY_ROOM_SCENE : SURVEY_MAP_SCENE, {params, std::move(actor_), room});
    game.showOverlay(PART_START_ANIMATION_SCENE);
  }

  std::shared_ptr<SurveyActor> actor_;
};

}  // namespace

void defineSurveyScene(Game& game) {
  defineScene<SurveyScene>(game, SURVEY_SCENE);
}

}  // namespace zq
