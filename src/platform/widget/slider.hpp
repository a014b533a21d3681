// A handle that is dragged along a bar.
#pragma once

#include "platform/display/display_object.hpp"
#include "platform/widget/strip.hpp"

namespace zq {

/// Its value runs from 0 to 100.
class Slider : public DisplayObject {
public:
  struct Options {
    /// Five square frames: left end, middle, right end, fill, handle.
    Frame strip;
    double x = 0;
    double y = 0;
    double width = 300;
    int value = 50;
    /// Hears every move.
    Callback<int> onChange;
    /// Hears the value at which the finger was lifted.
    Callback<int> onRelease;
  };

  Slider(Stage& stage, const Options& options);

  int value() const { return options_.value; }
  void setValue(int value) { options_.value = std::clamp(value, 0, 100); }

  Box localBounds() const override { return anchored({options_.width, strip_.side()}); }

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;

private:
  /// The line along which the handle's centre moves.
  Box track() const { return localBounds().grown(-strip_.side() / 2); }
  bool onTouch(const Touch& touch);

  Options options_;
  Strip strip_;
};

}  // namespace zq
