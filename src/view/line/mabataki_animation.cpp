/*
 * Plays the blink once and completes as its 400 ms fade-out begins, so the caller does not wait
 * for the fade.
 */
#include "view/line/mabataki_animation.hpp"

namespace zq {

void MabatakiAnimation::show(Callback<> onComplete) {
  playOnce(borrow("mabataki"), "mabataki", [this, onComplete] {
    fadeOutAndRemove(400ms);
    onComplete();
  });
  fadeIn(200ms);
}

}  // namespace zq
