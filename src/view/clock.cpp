/*
 * Turns a clock hand in proportion to the seconds used and loops a ticking sound until hidden.
 */
#include "view/clock.hpp"

#include "util/audio_manager.hpp"

namespace zq {

CountdownClock::CountdownClock(Ui& ui) : View(ui) {
  alpha = 0;
}

void CountdownClock::show(int limitSec, int nowSec) {
  // Keeps the divisor in `turnHand` above zero.
  limitSec_ = std::max(1, limitSec);
  nowSec_ = nowSec;
  turnHand();
  alpha = 1;
  ticking_.cancel();
  ui.se.loop(ticking_, "audio/se/clock2.mp3");
}

void CountdownClock::decrease(int sec) {
  // `nowSec_` counts seconds used, so taking time away adds to it.
  nowSec_ += sec;
  turnHand();
}

void CountdownClock::reset() {
  hand_.cancelAnimations();
  hand_.rotation = 0;
}

void CountdownClock::hide() {
  ticking_.cancel();
  reset();
  alpha = 0;
}

void CountdownClock::turnHand() {
  hand_.cancelAnimations();
  // 15 of 60 seconds gives 90 degrees.
  hand_.animate({.rotation = 360.0 * nowSec_ / limitSec_, .time = 100ms});
}

}  // namespace zq
