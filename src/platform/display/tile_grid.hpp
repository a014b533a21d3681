// How the renderer cuts a big picture into tiles, so that it holds only the parts a frame draws.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/geometry.hpp"

namespace zq {

/// A picture wider or taller than one tile is cut into tiles of `TILE` pixels from its top left;
/// the last column and row take what is left. Each tile's texture holds a border of one pixel
/// beside its own, copied from its neighbours and at the picture's edge from the edge itself, so
/// that linear filtering at a cut gives what one texture of the whole picture gave. A picture that
/// fits in one tile is one texture of its own size, without a border.
class TileGrid {
public:
  /// Small enough that a frame drawing a button of a big atlas holds a few hundred KiB of it,
  /// large enough that a background drawn whole is a handful of batches.
  static constexpr int TILE = 512;
  /// What a tile holds of itself grows in steps of this many pixels.
  static constexpr int PART_STEP = 32;

  /// Whole pixels of the picture; outside it along an edge for a border.
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Area intersected(const Area& other) const {
      const int left = std::max(x, other.x);
      const int top = std::max(y, other.y);
      return {left, top, std::max(0, std::min(right(), other.right()) - left),
              std::max(0, std::min(bottom(), other.bottom()) - top)};
    }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    /// Nothing is outside an empty area, and an empty one is inside any.
    bool contains(const Area& other) const {
      return other.isEmpty() || (other.x >= x && other.y >= y && other.right() <= right() &&
                                 other.bottom() <= bottom());
    }
    Area united(const Area& other) const {
      if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
      }
      const int left = std::min(x, other.x);
      const int top = std::min(y, other.y);
      return {left, top, std::max(right(), other.right()) - left,
              std::max(bottom(), other.bottom()) - top};
    }
    bool operator==(const Area&) const = default;
  };

  explicit TileGrid(Size picture)
      : width_(static_cast<int>(std::lround(picture.width))),
        height_(static_cast<int>(std::lround(picture.height))),
        columns_(std::max(1, (width_ + TILE - 1) / TILE)),
        rows_(std::max(1, (height_ + TILE - 1) / TILE)) {}

  int count() const { return columns_ * rows_; }
  bool isCut() const { return count() > 1; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Area picture() const { return {0, 0, width_, height_}; }

  /// The column or row of the tile that holds a pixel coordinate; the nearest one outside.
  int column(double x) const { return line(x, columns_); }
  int row(double y) const { return line(y, rows_); }
  int index(int column, int row) const { return row * columns_ + column; }

  /// The pixels that a tile's texture holds, its border included.
  Area held(int tile) const {
    if (!isCut()) {
      return picture();
    }
    const int x = tile % columns_ * TILE;
    const int y = tile / columns_ * TILE;
    return {x - 1, y - 1, std::min(TILE, width_ - x) + 2, std::min(TILE, height_ - y) + 2};
  }
  /// What a tile's texture needs to hold for a box of the picture drawn from it: the pixels that
  /// linear filtering reads there (one more on each side of those the box touches), rounded out
  /// to `PART_STEP` pixels from the tile's corner, so that a little more drawn next to it is
  /// already held, and never beyond what the tile holds. A picture in one texture is held whole.
  Area part(int tile, const Box& drawn) const {
    const Area whole = held(tile);
    if (!isCut()) {
      return whole;
    }
    const auto down = [&](double at, int from) {
      const int pixel = static_cast<int>(std::floor(at)) - 1;
      return from + floorDivided(pixel - from) * PART_STEP;
    };
    const auto up = [&](double at, int from) {
      const int pixel = static_cast<int>(std::ceil(at)) + 1;
      return from + (floorDivided(pixel - from - 1) + 1) * PART_STEP;
    };
    const int left = down(drawn.x, whole.x);
    const int top = down(drawn.y, whole.y);
    return Area{left, top, up(drawn.right(), whole.x) - left, up(drawn.bottom(), whole.y) - top}
        .intersected(whole);
  }
  /// A point of the picture, in pixels, as texture coordinates of a tile.
  Vec2 toTexture(int tile, Vec2 point) const {
    const Area area = held(tile);
    return {(point.x - area.x) / area.width, (point.y - area.y) / area.height};
  }

private:
  static int floorDivided(int pixels) {
    return pixels >= 0 ? pixels / PART_STEP : -((-pixels + PART_STEP - 1) / PART_STEP);
  }
  static int line(double at, int lines) {
    return std::clamp(static_cast<int>(std::floor(at / TILE)), 0, lines - 1);
  }

  int width_;
  int height_;
  int columns_;
  int rows_;
};

}  // namespace zq
