#include "platform/widget/progress_view.hpp"

namespace zq {

ProgressView::ProgressView(Stage& stage, const Options& options)
    : DisplayObject(stage),
      strip_(options.strip),
      width_(options.width),
      isAnimated_(options.isAnimated) {
  moveTo(options.x, options.y);
}

void ProgressView::setProgress(double progress) {
  progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
  filling_.cancel();
  if (!isAnimated_) {
    shownProgress_ = progress_;
    return;
  }
  filling_ = animate({.time = ANIMATION_TIME, .onUpdate = [this, from = shownProgress_](double t) {
                        shownProgress_ = std::lerp(from, progress_, t);
                      }});
}

void ProgressView::draw(DrawList& list, const Transform& world, const Color& color) const {
  Box bar = localBounds();
  strip_.drawBar(list, 0, bar, world, color);
  if (shownProgress_ > 0) {
    // The least fill is a sliver: its two narrowed ends, short of the track's rounded end, so
    // that an empty meter does not read as a fifth full.
    bar.width = std::lerp(bar.height * 0.4, bar.width, shownProgress_);
    strip_.drawBar(list, 3, bar, world, color);
  }
}

}  // namespace zq
