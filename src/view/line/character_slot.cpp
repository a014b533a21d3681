/*
 * Moves one borrowed skeleton towards the latest wanted appearance: it fades in, is redressed, or
 * fades out to make room for the next. A show during a fade-out only replaces wanted_, which is
 * read when the fade ends, so the last request wins.
 */
#include "view/line/character_slot.hpp"

#include "model/character.hpp"
#include "view/chara_spine_cache.hpp"

namespace zq {

CharacterSlot::CharacterSlot(Ui& ui, InputBlockers& blockers, Vec2 position)
    : View(ui), blockers_(blockers) {
  moveTo(position);
  setScale(0.7);
}

void CharacterSlot::show(Appearance appearance) {
  wanted_ = std::move(appearance);
  if (isLeaving_) {
    return;
  }
  if (!chara_) {
    bringIn();
  } else if (chara_ == wanted_.chara) {
    dress();
  } else {
    fadeOut();
  }
}

// Works without a fade and from any state; cancelling fading_ also releases the input block of a
// fade cut short.
void CharacterSlot::clear() {
  cancelAnimations();
  fading_.cancel();
  isLeaving_ = false;
  if (chara_) {
    spine_->stopAndClear();
    ui.storyCharaSpineCache.hide(chara_->charaId, *spine_);
    chara_ = nullptr;
    spine_ = nullptr;
  }
}

void CharacterSlot::close() {
  clear();
  View::close();
}

void CharacterSlot::bringIn() {
  if (!wanted_.chara) {
    return;
  }
  spine_ = &ui.storyCharaSpineCache.get(*wanted_.chara, *this);
  chara_ = wanted_.chara;
  dress();
  spine_->startAnimation();
  alpha = 0;
  fade(1, "chara_show", [this] { fading_.cancel(); });
}

void CharacterSlot::fadeOut() {
  if (!wanted_.chara) {
    spine_->resetColor();
  }
  isLeaving_ = true;
  fade(0, "chara_hide", [this] {
    // Must precede bringIn, since it returns the old skeleton and resets chara_ and isLeaving_.
    clear();
    bringIn();
  });
}

void CharacterSlot::dress() {
  spine_->changeAnimation(wanted_.pose, true);
  if (!wanted_.skins.empty()) {
    spine_->setMixedSkin(wanted_.skins);
  }
  spine_->setColor(wanted_.isDark ? 0.3 : 1);
}

void CharacterSlot::fade(double to, const char* blocker, Callback<> onComplete) {
  cancelAnimations();
  // A cancelled animation no longer reaches its own release, so the old blocker is dropped here
  // before the new one is held.
  fading_.cancel();
  blockers_.hold(fading_, blocker);
  animate({.alpha = to, .time = 150ms, .onComplete = onComplete});
}

}  // namespace zq
