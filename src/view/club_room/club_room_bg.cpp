/*
 * Swaps the picture inside its own group, which leaves the tap filter and the confetti in place,
 * and restarts the confetti from a cleared state.
 */
#include "view/club_room/club_room_bg.hpp"

#include "model/club_room/bg.hpp"

namespace zq {

void ClubRoomBg::setBg(const Bg& bg) {
  picture_.removeChildren();
  picture_.addImage(bg.imagePath(), {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
}

void ClubRoomBg::setConfetti(bool isFalling) {
  confetti_.stopAndClear();
  confetti_.isVisible = isFalling;
  if (isFalling) {
    confetti_.setAnimation("endroll_loop", true);
    confetti_.startAnimation();
  }
}

}  // namespace zq
