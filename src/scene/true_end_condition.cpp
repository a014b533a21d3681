/*
 * Lays a tutorial over the current scene and handles both ways out of it: hiding the tutorial
 * closes the overlay, while an action on its page dismisses the overlay and hands the action on to
 * followTrueEndAction.
 */
#include "scene/true_end_condition.hpp"

#include "scene/container_scene.hpp"
#include "scene/story_links.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

class TrueEndConditionScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    tutorial_.show({.tutorialIds = {TRUE_END_TUTORIAL},
                    .onHidden = [this] { closeOverlay(); },
                    .onAction =
                        [this](const std::string& action) {
                          // The order matters: the overlay is told to go before the action is
                          // followed.
                          game.hideOverlay();
                          followTrueEndAction(game, action);
                        }});
  }

  TutorialView& tutorial_ = container.add<TutorialView>();
};

}  // namespace

void defineTrueEndConditionScene(Game& game) {
  defineScene<TrueEndConditionScene>(game, TRUE_END_CONDITION_SCENE);
}

}  // namespace zq
