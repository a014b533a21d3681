/*
 * Fades in a balloon with a bobbing finger and starts the timer that hides it again.
 */
#include "view/question/answer_prompt.hpp"

namespace zq {

AnswerPrompt::AnswerPrompt(Ui& ui) : View(ui) {
  alpha = 0;
  finger_.rotation = -90;
}

void AnswerPrompt::show() {
  // While the timer runs, another show() neither restarts the finger nor prolongs the stay.
  if (hiding_.isPending()) {
    return;
  }
  // A fade-out from hide() may still be running and would work against the new fade-in.
  cancelAnimations();
  animate({.alpha = 1, .time = 300ms});
  finger_.y = FINGER_Y;
  finger_.animate({.y = FINGER_Y + 15, .time = 1000ms, .easing = thereAndBack, .repeat = restart});
  hiding_ = scope().after(5000ms, [this] { hide(); });
}

void AnswerPrompt::hide() {
  hiding_.cancel();
  finger_.cancelAnimations();
  cancelAnimations();
  animate({.alpha = 0, .time = 200ms});
}

}  // namespace zq
