/*
 * Fades in the picture and then the words, waits for a tap, and fades out again; canTap_ is set 2
 * s after show.
 */
#include "view/bad_end.hpp"

namespace zq {

BadEndView::BadEndView(Ui& ui) : View(ui) {
  alpha = picture_.alpha = words_.alpha = 0;
  background_.setOnTap([this] {
    if (canTap_) {
      hide();
    }
  });
}

void BadEndView::show(Callback<> onHideStart, Callback<> onComplete) {
  onHideStart_ = std::move(onHideStart);
  onComplete_ = std::move(onComplete);
  alpha = 1;
  picture_.animate({.alpha = 1, .time = 500ms});
  words_.animate(
      {.alpha = 1, .time = 1000ms, .delay = 1000ms, .onComplete = [this] { canTap_ = true; }});
}

void BadEndView::hide() {
  // Cleared first, so a second tap during the fade cannot call onHideStart_ again.
  canTap_ = false;
  onHideStart_();
  picture_.animate({.alpha = 0, .time = 500ms, .onComplete = [this] {
                      alpha = words_.alpha = 0;
                      onComplete_();
                    }});
}

}  // namespace zq
