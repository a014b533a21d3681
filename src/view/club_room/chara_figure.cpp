/*
 * Stands one character at a fixed place with a skeleton borrowed from the cache. `show` returns
 * the previous skeleton through `hide` before it takes the next, and `spine_` is empty in between.
 */
#include "view/club_room/chara_figure.hpp"

#include "model/character.hpp"
#include "view/chara_spine_cache.hpp"

namespace zq {

CharaFigure::CharaFigure(Ui& ui, const Placement& placement) : View(ui) {
  moveTo(placement.x, placement.y);
  setScale(placement.scale);
}

void CharaFigure::show(const Character& chara,
                       const std::optional<std::vector<std::string>>& skins) {
  hide();
  chara_ = &chara;
  spine_ = ui.charaSpineCache.get(chara, *this);
  spine_->setAnimation(chara.defaultAnimation, true);
  spine_->setMixedSkin(skins.value_or(chara.getMixSkin()));
  spine_->startAnimation();
}

void CharaFigure::hide() {
  // Emptying `spine_` first makes a repeated `hide` harmless. `chara_` is cleared only afterwards,
  // because its id is needed to give the skeleton back.
  if (const Weak<SpineHelper> spine = std::exchange(spine_, {})) {
    spine->stopAndClear();
    ui.charaSpineCache.hide(chara_->charaId, *spine);
  }
  chara_ = nullptr;
  tint = WHITE;
}

void CharaFigure::setExpression(const std::string& animation) {
  if (spine_) {
    spine_->changeAnimation(animation, true);
  }
}

void CharaFigure::setPaused(bool isPaused) {
  if (spine_) {
    isPaused ? spine_->stopAnimation() : spine_->startAnimation();
  }
}

void CharaFigure::close() {
  // Stops the animation before the view closes; the skeleton stays borrowed.
  setPaused(true);
  View::close();
}

}  // namespace zq
