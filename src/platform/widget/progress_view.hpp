// A meter.
#pragma once

#include "platform/display/display_object.hpp"
#include "platform/widget/strip.hpp"

namespace zq {

class ProgressView : public DisplayObject {
public:
  static constexpr Duration ANIMATION_TIME = 500ms;

  struct Options {
    /// Six square frames: left end, middle and right end of the empty bar, then of the fill.
    Frame strip;
    double x = 0;
    double y = 0;
    double width = 0;
    /// The fill moves smoothly to a new value.
    bool isAnimated = false;
  };

  ProgressView(Stage& stage, const Options& options);

  /// From 0 to 1.
  void setProgress(double progress);
  double getProgress() const { return progress_; }
  void resizeView(double width) { width_ = width; }

  Box localBounds() const override { return anchored({width_, strip_.side()}); }

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;

private:
  Strip strip_;
  double width_;
  bool isAnimated_;
  double progress_ = 0;
  double shownProgress_ = 0;
  Timer filling_;
};

}  // namespace zq
