#include "view/survey/select_animation.hpp"

#include "extension/key_stack.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {

void SelectAnimation::show(View& parent, Scope& owner, bool isCorrect, Callback<> onComplete) {
  auto& effect = parent.add<SelectAnimation>();
  effect.endWith(owner);
  effect.play(isCorrect, std::move(onComplete));
}

void SelectAnimation::play(bool isCorrect, Callback<> onComplete) {
  add<TapFilter>({});
  ui.keys.addKeyEventListener(scope(), [](const KeyEvent&) { return true; });
  ui.ads.addBlocker(scope(), "SelectAnimation");
  // The owner goes on before the fade begins, so its next line starts under the fading effect;
  // a step of the owner's that fails still leaves nothing holding the keys.
  playOnce(borrow("thrust"), isCorrect ? "good_3choice" : "bad_3choice", [this, onComplete] {
    try {
      onComplete();
    } catch (...) {
      fadeOutAndRemove(400ms);
      throw;
    }
    fadeOutAndRemove(400ms);
  });
  fadeIn(200ms);
}

}  // namespace zq
