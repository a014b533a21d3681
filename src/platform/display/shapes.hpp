// Rectangles and lines.
#pragma once

#include "platform/display/display_object.hpp"

namespace zq {

/// Takes touches even when its fill is transparent. A radius of half its side makes it a circle.
class Rect : public DisplayObject {
public:
  struct Options {
    double x = 0;
    double y = 0;
    double width = CONTENT_WIDTH;
    double height = CONTENT_HEIGHT;
    Color color;
    double cornerRadius = 0;
    double strokeWidth = 0;
    Color strokeColor;
    double anchorX = 0.5;
    double anchorY = 0.5;
  };

  Rect(Stage& stage, const Options& options);

  void setFillColor(Color color) override { fillColor = color; }
  Box localBounds() const override { return anchored(size).grown(strokeWidth / 2); }

  Size size;
  Color fillColor;
  double cornerRadius;
  /// The stroke is centred on the edge.
  double strokeWidth;
  Color strokeColor;

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;
};

class LineShape : public DisplayObject {
public:
  struct Options {
    Vec2 from;
    Vec2 to;
    double strokeWidth = 1;
    Color color;
  };

  LineShape(Stage& stage, const Options& options);

  Box localBounds() const override;

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;
  bool covers(Vec2) const override { return false; }

private:
  Transform along_;
  Box stroke_;
};

}  // namespace zq
