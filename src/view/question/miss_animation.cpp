/*
 * Plays the miss skeletons first and the counter after them: the end of the light effect fades the
 * counter in, then countDown() steps the number and removes the view. onComplete is handed along
 * this chain to its last step.
 */
#include "view/question/miss_animation.hpp"

#include "util/audio_manager.hpp"

namespace zq {

void MissAnimation::show(int prevTurn, int turnLeft, Callback<> onComplete) {
  counter_.alpha = 0;
  number_.setNumber(prevTurn);
  for (const char* skeleton : {"bg_dark", "text", "effect_fireball"}) {
    playOnce(borrow(skeleton), "text_miss");
  }
  const auto showCounter = [=, this] {
    held_.after(200ms, [=, this] { countDown(prevTurn, turnLeft, onComplete); });
  };
  playOnce(borrow("effect_light"), "text_miss", [this, showCounter] {
    counter_.animate({.alpha = 1, .time = 200ms, .delay = 600ms, .onComplete = showCounter});
  });
  fadeIn(200ms);
}

void MissAnimation::countDown(int prevTurn, int turnLeft, Callback<> onComplete) {
  ui.se.play("audio/se/powerdown.mp3");
  Duration at{};
  // The first step repeats prevTurn. From 10 to 5 there are six steps, at 80 to 480 ms, and the
  // fade starts at 1280 ms. If turnLeft is above prevTurn, no step runs and the fade starts at 800
  // ms.
  for (int turn = prevTurn; turn >= turnLeft; --turn) {
    at += 80ms;
    held_.after(at, [this, turn] { number_.setNumber(turn); });
  }
  held_.after(at + 800ms, [this, onComplete] { fadeOutAndRemove(200ms, onComplete); });
}

}  // namespace zq
