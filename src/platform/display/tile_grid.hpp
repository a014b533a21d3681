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
  /// A point of the picture, in pixels, as texture coordinates of a tile.
  Vec2 toTexture(int tile, Vec2 point) const {
    const Area area = held(tile);
    return {(point.x - area.x) / area.width, (point.y - area.y) / area.height};
  }
  size_t bytes(int tile) const {
    const Area area = held(tile);
    return static_cast<size_t>(area.width) * area.height * 4;
  }

private:
  static int line(double at, int lines) {
    return std::clamp(static_cast<int>(std::floor(at / TILE)), 0, lines - 1);
  }

  int width_;
  int height_;
  int columns_;
  int rows_;
};

}  // namespace zq
