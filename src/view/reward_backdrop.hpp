// The backdrop of the popups that hand out rewards.
#pragma once

#include "view/popup.hpp"

namespace zq {

/// Dims the screen, swallows touches and lets a pattern drift by.
inline void addRewardBackdrop(View& parent) {
  parent.add<TapFilter>({.color = DIMMING});
  parent.addRepeatMoveImage("image/ui/repeat_tile/tilepattern_1.png",
                            {.height = CONTENT_HEIGHT, .alpha = 0.2});
}

}  // namespace zq
