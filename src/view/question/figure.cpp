/*
 * Loops a pose of a character in the default skins, after hide() has cancelled what an earlier
 * show() held, so that a null character leaves nothing behind.
 */
#include "view/question/figure.hpp"

#include "model/skin_combination.hpp"

namespace zq {

void StandingFigure::show(const Character* chara, const std::string& pose) {
  hide();
  if (chara) {
    SpineHelper& spine = borrowCharacter(held_, *chara, *this);
    spine.setMixedSkin(SkinCombinations::load(ui.files).getDefault().skins);
    playLoop(spine, pose);
  }
}

}  // namespace zq
