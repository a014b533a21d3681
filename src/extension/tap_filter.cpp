/*
 * A rectangle that starts out blocking input and switches by replacing its listeners.
 */
#include "extension/tap_filter.hpp"

namespace zq {

TapFilter::TapFilter(Stage& stage, const Options& options)
    : Rect(stage, {.x = options.x,
                   .y = options.y,
                   .width = options.width,
                   .height = options.height,
                   .color = options.color}),
      onTap_(options.onTap) {
  disableTap();
}

void TapFilter::setBlocking(bool isBlocking) {
  if (isBlocking) {
    swallowInput();
  } else {
    touchListener = nullptr;
    tapListener = nullptr;
    wheelListener = nullptr;
  }
  // Must follow the branch above, which clears tapListener when unblocking. The returned flag
  // decides whether the tap is consumed or goes on beneath.
  if (onTap_) {
    tapListener = [this, isBlocking](const Tap&) {
      onTap_();
      return isBlocking;
    };
  }
}

}  // namespace zq
