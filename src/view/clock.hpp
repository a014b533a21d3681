// The clock of the trial's timed questions.
#pragma once

#include "view/view.hpp"

namespace zq {

/// The hand goes round once over the time limit. It ticks while it is shown.
class CountdownClock : public View {
public:
  explicit CountdownClock(Ui& ui);

  void show(int limitSec, int nowSec = 0);
  /// Takes seconds off the time that is left.
  void decrease(int sec);
  void reset();
  void hide();

private:
  void turnHand();

  Image& face_ = addPositioned(atlas::JUDGE, "clock.png");
  Image& hand_ =
      addFrame(atlas::JUDGE, "clock_hand.png", {.y = -254, .anchorX = 0.49, .anchorY = 0.89});
  int limitSec_ = 1;
  int nowSec_ = 0;
  Scope ticking_ = scope().child();
};

}  // namespace zq
