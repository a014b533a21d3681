/*
 * Shows the judged character on black while the "confirm" skeleton leads: its event sets the
 * close-up in one step, without a tween, and its end starts the fade-out.
 */
#include "view/line/judgement_animation.hpp"

namespace zq {

void JudgementAnimation::show(const Character& chara, const std::vector<std::string>& skins,
                              Callback<> onComplete) {
  add<Rect>({.color = BLACK});
  View& charaGroup = addGroup();
  SpineHelper& figure = borrowCharacter(held_, chara, charaGroup);
  figure.setMixedSkin(skins);
  playLoop(figure, "真剣");

  playOnce(borrow("concentrated_line"), "confirm");
  playOnce(borrow("blood"), "confirm");
  SpineHelper& verdict = borrow("confirm");
  verdict.setOnEvent("enter_character", [&charaGroup] {
    charaGroup.setScale(1.6);
    charaGroup.rotation = -8;
    charaGroup.y = 100;
  });
  playOnce(verdict, "confirm", [this, onComplete] {
    // The skeletons are given back first; the black rectangle remains and is what fades away.
    held_.cancel();
    fadeOutAndRemove(500ms, onComplete);
  });
  fadeIn(200ms);
}

}  // namespace zq
