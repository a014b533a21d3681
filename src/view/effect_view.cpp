/*
 * Gives effects their fades and the skeletons they play, borrowed from shared caches. A borrowed
 * skeleton is stopped, cleared and hidden in its cache when the scope that holds it is cancelled:
 * held_ for borrow, the caller's scope for borrowCharacter.
 */
#include "view/effect_view.hpp"

#include "model/character.hpp"
#include "view/chara_spine_cache.hpp"

namespace zq {

void EffectView::endWith(Scope& owner) {
  // Weak, because the effect may be gone before its owner ends.
  owner.onCancel([self = Weak(*this)]() mutable { self.remove(); });
}

SpineHelper& EffectView::borrow(const std::string& skeleton, const std::string& dir) {
  SpineHelper& spine = ui.spineCache.get(dir, skeleton, *this);
  held_.onCancel([this, &spine] {
    spine.stopAndClear();
    ui.spineCache.hide(spine);
  });
  return spine;
}

SpineHelper& EffectView::borrowCharacter(Scope& holder, const Character& chara, Group& parent) {
  SpineHelper& spine = ui.charaSpineCache.get(chara, parent);
  // Copies charaId, so the return does not depend on chara still existing.
  holder.onCancel([this, &spine, charaId = chara.charaId] {
    spine.stopAndClear();
    ui.charaSpineCache.hide(charaId, spine);
  });
  return spine;
}

void EffectView::playOnce(SpineHelper& spine, const std::string& animation, Callback<> onComplete) {
  spine.setAnimation(animation, false);
  spine.startAnimation();
  // A missing animation would report no completion, so the callback is scheduled instead. It then
  // runs after playOnce has returned, and cancelling held_ drops it.
  if (spine.hasAnimation(animation)) {
    spine.setOnComplete([onComplete]() mutable { onComplete.callOnce(); });
  } else {
    held_.after(0ms, onComplete);
  }
}

void EffectView::playLoop(SpineHelper& spine, const std::string& animation) {
  spine.setAnimation(animation, true);
  spine.startAnimation();
}

void EffectView::fadeIn(Duration time) {
  alpha = 0;
  animate({.alpha = 1, .time = time});
}

void EffectView::fadeOutAndRemove(Duration time, Callback<> onRemoved) {
  // Stops a fadeIn still under way, which would pull alpha the other way.
  cancelAnimations();
  animate({.alpha = 0, .time = time, .onComplete = [this, onRemoved] {
             removeSelf();
             onRemoved();
           }});
}

void EffectView::close() {
  // The skeletons must leave before they are closed with the rest of the children.
  held_.cancel();
  View::close();
}

}  // namespace zq
