/*
 * Draws a meter through a ProgressView, and builds on it a bar that plays level gains. LevelUpBar
 * fills its meter once for a level, swaps in a new one and calls itself with one level fewer,
 * until the last step stops at the final progress.
 */
#include "view/progress_bar.hpp"

#include "platform/widget/progress_view.hpp"
#include "util/image_sheet.hpp"

namespace zq {
namespace {

constexpr double MIN_PROGRESS = 0.01;
constexpr Duration FILL_TIME = 600ms;

}  // namespace

ProgressBar::ProgressBar(Ui& ui, const Options& options)
    : View(ui),
      meter_(add<ProgressView>({.strip = ui.sheets.getImage(options.sheet),
                                .width = options.width,
                                .isAnimated = options.isAnimated})) {
  moveTo(options.x, options.y);
}

void ProgressBar::setProgress(double progress) {
  // 0 and negative values become 0.01, and so does NaN, as its comparison is false. The upper end
  // is not limited here.
  meter_.setProgress(progress >= MIN_PROGRESS ? progress : MIN_PROGRESS);
}

double ProgressBar::getProgress() const {
  return meter_.getProgress();
}

void ProgressBar::resizeView(double width) {
  meter_.resizeView(width);
}

LevelUpBar::LevelUpBar(Ui& ui, const Options& options) : View(ui), options_(options) {
  options_.isAnimated = true;
  replaceMeter();
  meter_->setProgress(0);
}

// With 2 levels gained and a progress of 0.3, the bar fills twice, calling onMax at 600ms and
// 1200ms, then goes to 0.3 and calls onComplete at 1800ms.
void LevelUpBar::setProgress(int levelsGained, double progress, Callback<> onComplete,
                             Callback<> onMax) {
  if (levelsGained <= 0) {
    meter_->setProgress(progress);
    scope().after(FILL_TIME, onComplete);
    return;
  }
  meter_->setProgress(1);
  scope().after(FILL_TIME, [=, this] {
    onMax();
    replaceMeter();
    setProgress(levelsGained - 1, progress, onComplete, onMax);
  });
}

void LevelUpBar::replaceMeter() {
  meter_.remove();
  meter_ = add<ProgressBar>(options_);
}

}  // namespace zq
