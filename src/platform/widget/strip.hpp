// Bars drawn from a strip of square frames.
#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/display/texture.hpp"

namespace zq {

/// A picture of square frames side by side, counted from 0. Without a texture it draws nothing.
class Strip {
public:
  explicit Strip(Frame picture) : picture_(std::move(picture)) {}

  /// The side of one frame.
  double side() const { return picture_.size.height; }

  void drawFrame(DrawList& list, int index, const Box& box, const Transform& world,
                 const Color& color) const;
  /// Frames `first` and `first + 2` at the ends and the one between them stretched. A bar too
  /// short for both ends shows their outer parts.
  void drawBar(DrawList& list, int first, const Box& box, const Transform& world,
               const Color& color) const;

private:
  /// `from` and `to` are counted in frames.
  void drawPart(DrawList& list, double from, double to, const Box& box, const Transform& world,
                const Color& color) const;

  Frame picture_;
};

}  // namespace zq
