/*
 * Plays the dark ground, then adds the counter and the other effects over it, and leaves after a
 * second. Everything is made inside show(), and the view removes itself, so an instance serves for
 * one announcement.
 */
#include "view/question/turn_animation.hpp"

#include "view/number_image.hpp"

namespace zq {

void TurnAnimation::show(int turn, Callback<> onHidden) {
  playOnce(borrow("bg_dark"), "question_turn");
  View& counter = addGroup();
  counter.addText("残り", {.x = -90, .fontSize = 40, .anchorX = 1});
  counter.add<NumberImage>({.number = turn, .scale = 1.3, .diffX = -10});
  counter.addText("ターン", {.x = 90, .fontSize = 40, .anchorX = 0});
  counter.alpha = 0;
  counter.animate({.alpha = 1, .time = 200ms});
  for (const char* skeleton : {"effect_kirapachi", "effect_fireball", "effect_light"}) {
    playOnce(borrow(skeleton), "question_turn");
  }
  TapFilter& filter = add<TapFilter>({});
  // The filter goes before the fade starts, so taps get through during its 200 ms, while onHidden
  // waits for the end of it.
  held_.after(1000ms, [this, &filter, onHidden] {
    filter.removeSelf();
    fadeOutAndRemove(200ms, onHidden);
  });
}

}  // namespace zq
