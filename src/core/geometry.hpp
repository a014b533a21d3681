// Points, rectangles, transforms and colours. Units are canvas units; y grows downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zq {

// Plain values for drawing and hit tests, passed by copy and changed by making new ones. Boxes are
// stored as corner and size, but uniting and intersecting work on edges and go back through
// `between`. Transforms compose with `*` and carry points, boxes and, through `inverse`, positions
// back to where they came from.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Vec2&) const = default;

  double length() const { return std::hypot(x, y); }
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its top-left corner.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // Corners in the wrong order give a negative size, which is kept; `intersected` relies on it.
  static constexpr Box between(Vec2 topLeft, Vec2 bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  }
  bool operator==(const Box&) const = default;

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }
  // Negative sizes count as empty, so this is the test to make after `intersected` or a shrinking
  // `grown`.
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges lie outside, so a point on the border of two adjoining boxes
  // belongs to one of them.
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
  }

  // A negative margin shrinks: a width of 10 grown by -6 becomes -2, which is empty.
  constexpr Box grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  // An empty box still counts with its corner: uniting with a default box stretches the result to
  // the origin.
  constexpr Box united(const Box& other) const {
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }
  // Boxes apart from each other give a negative size: spans 0 to 10 and 20 to 30 yield x = 20 and
  // width -10.
  constexpr Box intersected(const Box& other) const {
    return between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
  }
};

constexpr double toRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  /// Scales, then turns clockwise by `degrees`, then moves.
  static Transform of(Vec2 position, double degrees = 0, Vec2 scale = {1, 1}) {
    // Without a turn the trigonometry is skipped. With y downwards, 90 degrees take (1, 0) to (0,
    // 1), which is clockwise on the screen.
    const double sin = degrees == 0 ? 0 : std::sin(toRadians(degrees));
    const double cos = degrees == 0 ? 1 : std::cos(toRadians(degrees));
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
  }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// The upright rectangle around the mapped one.
  constexpr Box applyToBox(const Box& box) const {
    // Absolute values, because turned or mirrored axes have negative factors but still add to the
    // extent. A box of 10 by 20 turned by 90 degrees becomes 20 by 10.
    const double width = std::abs(a) * box.width + std::abs(c) * box.height;
    const double height = std::abs(b) * box.width + std::abs(d) * box.height;
    const Vec2 center = apply(box.center());
    return {center.x - width / 2, center.y - height / 2, width, height};
  }

  /// First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    // The inner offset passes through this whole transform, its own offset included; the other
    // four factors are a plain matrix product.
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  // The factor by which areas grow: negative when the transform mirrors, 0 when it flattens.
  constexpr double determinant() const { return a * d - b * c; }

  /// Has no finite values when the transform flattens the plane.
  constexpr Transform inverse() const {
    const double k = 1 / determinant();
    // Scaling by 2 with tx = 10 has k = 1/4 and inverts to a factor of 0.5 with tx = -5, which
    // takes 10 back to 0.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
};

/// Components from 0 to 1, written as grey, grey and alpha, RGB or RGBA: `{0, 0.8}`, `{1, 1, 0}`.
struct Color {
  constexpr Color() = default;
  // Not explicit, so a bare number serves as an opaque grey.
  constexpr Color(double grey, double alpha = 1) : r(grey), g(grey), b(grey), a(alpha) {}
  constexpr Color(double r, double g, double b, double a = 1) : r(r), g(g), b(b), a(a) {}

  /// From components of 0 to 255.
  static constexpr Color rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

  // Tints one colour by another: white changes nothing, and the alphas multiply as well.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Replaces the alpha instead of multiplying it.
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;

  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;
};

inline constexpr Color WHITE{1};
inline constexpr Color BLACK{0};
inline constexpr Color TRANSPARENT{0, 0};

}  // namespace zq
