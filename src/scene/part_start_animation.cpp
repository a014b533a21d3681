/*
 * Loads four Spine skeletons once, plays "text_start" on all of them whenever the overlay shows,
 * and hides it again after 2000 ms.
 */
#include "scene/part_start_animation.hpp"

#include "scene/container_scene.hpp"
#include "util/spine_helper.hpp"

namespace zq {
namespace {

class PartStartAnimationScene : public ContainerScene<PartStartAnimationParams> {
public:
  explicit PartStartAnimationScene(Game& game) : ContainerScene(game) {
    for (const char* skeleton : {"bg_dark", "text", "effect_splash_light", "effect_light"}) {
      effects_.push_back(&ui.spines.load(container, {.skeleton = skeleton}));
    }
  }

private:
  void willShow() override {
    for (SpineHelper* effect : effects_) {
      effect->setAnimation("text_start", false);
      effect->startAnimation();
    }
    // The time is fixed and does not follow the animation: a "text_start" longer than 2 seconds
    // would be cut off.
    visit.after(2000ms, [this] { game.hideOverlay(); });
  }

  void willHide() override {
    for (SpineHelper* effect : effects_) {
      effect->stopAnimation();
    }
    container.alpha = 0;
  }

  // Takes every key, so that none reaches the investigation beneath.
  bool onKey(const KeyEvent&) override { return true; }

  std::vector<SpineHelper*> effects_;
};

}  // namespace

void definePartStartAnimationScene(Game& game) {
  defineScene<PartStartAnimationScene>(game, PART_START_ANIMATION_SCENE);
}

}  // namespace zq
