/*
 * Builds rectangles and lines from the quads and boxes of a DrawList. Rect::draw traces its edge
 * at several offsets with outline and joins pairs of these traces with addBand, for the fill, the
 * stroke and the soft fringes. LineShape is a flat box turned to the direction of the line.
 */
#include "platform/display/shapes.hpp"

#include "platform/display/draw_list.hpp"

namespace zq {
namespace {

/// The edge of a rounded rectangle on screen, moved outwards by `offset`, clockwise.
std::vector<Vec2> outline(const Box& box, double radius, double offset, const Transform& world) {
  // The number of points depends on the radius alone, never on the offset, so two outlines of one
  // box can be paired point by point: 44 when rounded, 4 when square. The points start at the
  // right side's lower end, where the angle is 0.
  const int steps = radius > 0 ? 10 : 0;
  const Box grown = box.grown(offset);
  const double bend = radius > 0 ? std::max(radius + offset, 0.0) : 0;
  const Box centers = grown.grown(-bend);
  const std::array<Vec2, 4> corners{{{centers.right(), centers.bottom()},
                                     {centers.x, centers.bottom()},
                                     {centers.x, centers.y},
                                     {centers.right(), centers.y}}};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const double angle = toRadians(90 * (corner + step / std::max(1.0 * steps, 1.0)));
      points.push_back(
          world.apply(corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * bend));
    }
  }
  return points;
}

void addBand(DrawList& list, const std::vector<Vec2>& inner, const Color& innerColor,
             const std::vector<Vec2>& outer, const Color& outerColor) {
  for (size_t i = 0; i < inner.size(); ++i) {
    // The remainder joins the last point to the first and closes the ring. Both outlines must have
    // the same number of points.
    const size_t next = (i + 1) % inner.size();
    list.addQuad({inner[i], innerColor}, {outer[i], outerColor}, {outer[next], outerColor},
                 {inner[next], innerColor});
  }
}

}  // namespace

Rect::Rect(Stage& stage, const Options& options)
    : DisplayObject(stage),
      size{options.width, options.height},
      fillColor(options.color),
      cornerRadius(options.cornerRadius),
      strokeWidth(options.strokeWidth),
      strokeColor(options.strokeColor) {
  moveTo(options.x, options.y);
  setAnchor(options.anchorX, options.anchorY);
}

void Rect::draw(DrawList& list, const Transform& world, const Color& color) const {
  const Box box = anchored(size);
  // A transform with no area shows nothing, and its zero determinant would be a divisor below.
  if (box.isEmpty() || world.determinant() == 0) {
    return;
  }
  const double radius = std::min({cornerRadius, size.width / 2, size.height / 2});
  const auto edge = [&](double offset) { return outline(box, radius, offset, world); };
  // Curves fade out over one screen pixel, which smooths them.
  const double feather = radius > 0 ? 0.5 / std::sqrt(std::abs(world.determinant())) : 0;
  const auto addFringe = [&](double from, double to, const Color& solid) {
    if (feather > 0) {
      addBand(list, edge(from), solid, edge(to), solid.withAlpha(0));
    }
  };

  const Color fill = fillColor * color;
  if (radius <= 0) {
    list.addBox(box, world, fill);
  } else if (fill.a > 0) {
    const auto rim = edge(-feather);
    // The inner ring is the centre repeated, so each quad shrinks to a triangle and the band
    // becomes a fan.
    addBand(list, std::vector(rim.size(), world.apply(box.center())), fill, rim, fill);
    addFringe(-feather, feather, fill);
  }
  if (strokeWidth > 0) {
    const Color stroke = strokeColor * color;
    // The solid part gives up one feather on each side, so the fringe is centred on the true edge.
    // Width 4 with feather 0.5 is solid to 1.5 and fades out at 2.5, halfway at 2.
    const double half = std::max(strokeWidth / 2 - feather, 0.0);
    addBand(list, edge(-half), stroke, edge(half), stroke);
    addFringe(half, half + 2 * feather, stroke);
    addFringe(-half, -half - 2 * feather, stroke);
  }
}

LineShape::LineShape(Stage& stage, const Options& options) : DisplayObject(stage) {
  const Vec2 way = options.to - options.from;
  moveTo(options.from);
  tint = options.color;
  // The stroke lies along the x axis from the start point, half its width on either side, and this
  // turns it. A way of (0, 50) gives 90 degrees.
  along_ = Transform::of({}, std::atan2(way.y, way.x) / toRadians(1));
  stroke_ = {0, -options.strokeWidth / 2, way.length(), options.strokeWidth};
}

Box LineShape::localBounds() const {
  return along_.applyToBox(stroke_);
}

void LineShape::draw(DrawList& list, const Transform& world, const Color& color) const {
  list.addBox(stroke_, world * along_, color);
}

}  // namespace zq
