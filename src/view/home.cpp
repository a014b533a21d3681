/*
 * Shows and hides the title by its opacity, and lets the start label pulse only in between.
 */
#include "view/home.hpp"

namespace zq {

TitleView::TitleView(Ui& ui, Callback<> onTapClubRoom) : View(ui) {
  picture_.setOnTap(std::move(onTapClubRoom));
}

void TitleView::show() {
  alpha = startLabel_.alpha = 1;
  startLabel_.animate({.alpha = 0.5, .time = 1200ms, .easing = inOutQuad, .repeat = pingPong});
}

void TitleView::hide() {
  alpha = 0;
  startLabel_.cancelAnimations();
}

}  // namespace zq
