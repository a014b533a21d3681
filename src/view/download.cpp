/*
 * Fades a progress screen in and out around a download and turns it into a retry prompt on
 * failure. Showing, hiding and failing each cancel running animations first, so that two fades do
 * not compete over alpha.
 */
#include "view/download.hpp"

namespace zq {
namespace {

constexpr Duration FADE_TIME = 150ms;

}  // namespace

DownloadView::DownloadView(Ui& ui) : View(ui) {
  fitToScreen();
  alpha = 0;
}

void DownloadView::show(Callback<> onComplete) {
  status_.setText("データダウンロード中");
  retry_.isVisible = false;
  progress_.isVisible = true;
  cancelAnimations();
  alpha = 0;
  animate({.alpha = 1, .time = FADE_TIME, .onComplete = onComplete});
}

void DownloadView::hide(Callback<> onComplete) {
  cancelAnimations();
  // With nothing to fade, the callback runs at once, before hide returns.
  if (alpha == 0) {
    onComplete();
  } else {
    animate({.alpha = 0, .time = FADE_TIME, .onComplete = onComplete});
  }
}

void DownloadView::update(int current, int max) {
  // Needs a max above zero; 3 of 8 gives 37.5%.
  progress_.setText(fmt::format("{:3.1f}%", 100.0 * current / max));
}

void DownloadView::showFailure(Callback<> onTapRetry) {
  cancelAnimations();
  alpha = 1;
  status_.setText("ダウンロード失敗");
  progress_.isVisible = false;
  retry_.isVisible = true;
  retry_.setEnabled(true);
  retry_.onTap = [this, onTapRetry] {
    // Keeps a second tap during the fade from starting another retry.
    retry_.setEnabled(false);
    show(onTapRetry);
  };
}

}  // namespace zq
