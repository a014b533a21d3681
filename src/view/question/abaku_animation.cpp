/*
 * Plays three animations together, a text, a dark background and a shadow, while the view fades
 * in. The shadow sets the pace: its event brings in the host, and its end removes the view and
 * completes.
 */
#include "view/question/abaku_animation.hpp"

namespace zq {

void AbakuAnimation::show(const Character* host, const std::vector<std::string>& skins,
                          Callback<> onComplete) {
  add<TapFilter>({});
  View& figureGroup = addGroup(0, -100);
  figureGroup.setScale(1.2);
  figureGroup.alpha = 0;
  SpineHelper& shadow = borrow("mimic_abaku");
  if (host) {
    SpineHelper& figure = borrowCharacter(held_, *host, figureGroup);
    figure.setMixedSkin(skins);
    // The figure stays transparent until this event. Without a host no handler is set, and the
    // shadow plays alone.
    shadow.setOnEvent("enter_character", [this, &figure, &figureGroup] {
      playLoop(figure, "絶望");
      figureGroup.animate({.alpha = 1, .time = 200ms});
    });
  }
  playOnce(borrow("text"), "text_mimic_abaku");
  playOnce(borrow("bg_dark"), "mimic_abaku");
  playOnce(shadow, "mimic_abaku", [this, onComplete] {
    removeSelf();
    onComplete();
  });
  fadeIn(200ms);
}

}  // namespace zq
