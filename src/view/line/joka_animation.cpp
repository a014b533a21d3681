/*
 * Plays a purification in which the shadow's skeleton sets the pace: its event fades the character
 * out, and its end closes the effect.
 */
#include "view/line/joka_animation.hpp"

namespace zq {

void JokaAnimation::show(const Character& chara, const std::vector<std::string>& skins,
                         Callback<> onComplete) {
  View& charaGroup = addGroup(0, -100);
  charaGroup.setScale(1.2);
  SpineHelper& figure = borrowCharacter(onStage_, chara, charaGroup);
  SpineHelper& shadow = borrow("mimic_abaku");
  SpineHelper& lettering = borrow("text");
  SpineHelper& light = borrow("effect_light");
  SpineHelper& darkness = borrow("bg_dark");

  figure.setMixedSkin(skins);
  playLoop(figure, "浄化");
  playOnce(darkness, "mimic_clean");
  playOnce(light, "mimic_clean");
  playOnce(lettering, "text_mimic_clean");
  shadow.setOnEvent("leave_character", [this, &charaGroup] {
    // onStage_ gives the character back early, while the other skeletons play on under held_.
    charaGroup.animate({.alpha = 0, .time = 200ms, .onComplete = [this] { onStage_.cancel(); }});
  });
  playOnce(shadow, "mimic_clean", [this, onComplete] {
    // The black goes up before the skeletons are given back, so their disappearance is not seen.
    add<Rect>({.color = BLACK});
    held_.cancel();
    fadeOutAndRemove(500ms, onComplete);
  });
  fadeIn(400ms);
}

}  // namespace zq
