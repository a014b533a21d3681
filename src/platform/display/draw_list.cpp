/*
 * Turns boxes, pictures and free quads into vertices, indices and batches. Pictures and boxes go
 * through addImage, which drops what cannot be seen, cuts the rest at the tile lines and hands
 * each piece to addPiece; addQuad bypasses those steps. Both paths meet in beginQuad, which opens
 * a batch when texture, tile, blend or clip differs from the last one. Each quad must add six
 * indices and four vertices, because verticesOf relies on that ratio. A frame begins with start,
 * which sets the screen and the clip that later calls test against.
 */
#include "platform/display/draw_list.hpp"

#include "platform/display/texture.hpp"
#include "platform/display/tile_grid.hpp"

namespace zq {
namespace {

std::uint8_t toByte(double component) {
  // Adding 0.5 before the cast rounds to the nearest byte, so 0.5 becomes 128.
  return static_cast<std::uint8_t>(std::clamp(component, 0.0, 1.0) * 255 + 0.5);
}

DrawList::Vertex colored(const Color& color) {
  return {.r = toByte(color.r), .g = toByte(color.g), .b = toByte(color.b), .a = toByte(color.a)};
}

DrawList::Vertex placed(DrawList::Vertex vertex, Vec2 position, double u = 0, double v = 0) {
  vertex.x = static_cast<float>(position.x);
  vertex.y = static_cast<float>(position.y);
  vertex.u = static_cast<float>(u);
  vertex.v = static_cast<float>(v);
  return vertex;
}

/// Calls `piece(from, to)` for each part of a range of a picture's pixels between the lines of
/// its tiles, going from `from` to `to`, which may be the lesser.
template <class Piece>
void forEachPiece(double from, double to, int lines, const Piece& piece) {
  // The step gives the direction, and multiplying by it lets one comparison serve both. With three
  // tiles of length T, 0.5T to 2.5T gives pieces ending at T, 2T and 2.5T; the reverse range is
  // cut at 2T, then T. A line exactly on an end is skipped, so it adds no empty piece.
  const int step = from <= to ? 1 : -1;
  const auto isBefore = [step](double a, double b) { return a * step < b * step; };
  double start = from;
  for (int line = step > 0 ? 1 : lines - 1; line > 0 && line < lines; line += step) {
    const double at = 1.0 * line * TileGrid::TILE;
    if (isBefore(start, at) && isBefore(at, to)) {
      piece(start, at);
      start = at;
    }
  }
  piece(start, to);
}

}  // namespace

// Must run before the quad's four vertices are added, as its indices count from the present size
// of vertices_. Comparing with the last batch alone keeps the drawing order, even if an earlier
// batch would match.
void DrawList::beginQuad(const std::shared_ptr<Texture>& texture, int tile, Blend blend) {
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || last->texture != texture || last->tile != tile || last->blend != blend ||
      last->clip != clip) {
    batches_.push_back({texture, tile, blend, clip, indices_.size()});
  }
  const int first = static_cast<int>(vertices_.size());
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::addPiece(const std::shared_ptr<Texture>& texture, int tile, const Sides& uv,
                        const Sides& box, const Transform& world, const Vertex& vertex,
                        Blend blend) {
  beginQuad(texture, tile, blend);
  vertices_.insert(vertices_.end(),
                   {placed(vertex, world.apply({box.left, box.top}), uv.left, uv.top),
                    placed(vertex, world.apply({box.right, box.top}), uv.right, uv.top),
                    placed(vertex, world.apply({box.right, box.bottom}), uv.right, uv.bottom),
                    placed(vertex, world.apply({box.left, box.bottom}), uv.left, uv.bottom)});
}

void DrawList::addImage(const std::shared_ptr<Texture>& texture, const Box& source, const Box& box,
                        const Transform& world, const Color& color, Blend blend) {
  if (color.a <= 0 || world.applyToBox(box).intersected(clip).isEmpty()) {
    return;
  }
  const Vertex vertex = colored(color);
  if (texture && hidesTheScreen(*texture, box, world, vertex, blend)) {
    clear();
  }
  const Sides whole{box.x, box.y, box.right(), box.bottom()};
  if (!texture) {
    addPiece(nullptr, 0, {}, whole, world, vertex, blend);
    return;
  }
  const TileGrid grid(texture->size());
  // A piece's sides are found from the source lines that its neighbours share, so they meet.
  const auto along = [](double from, double to, double boxFrom, double boxTo) {
    return [=](double at, bool isEnd) {
      // The ends return the box's own sides, which keeps them exact and avoids 0 / 0 for a source
      // without length. Between them, 15 in a source of 10 to 30 over a box of 0 to 100 gives 25.
      if (at == (isEnd ? to : from)) {
        return isEnd ? boxTo : boxFrom;
      }
      return boxFrom + (at - from) / (to - from) * (boxTo - boxFrom);
    };
  };
  const auto across = along(source.x, source.right(), whole.left, whole.right);
  const auto down = along(source.y, source.bottom(), whole.top, whole.bottom);
  forEachPiece(source.y, source.bottom(), grid.rows(), [&](double top, double bottom) {
    forEachPiece(source.x, source.right(), grid.columns(), [&](double left, double right) {
      const Sides piece{across(left, false), down(top, false), across(right, true),
                        down(bottom, true)};
      const Box shown =
          Box::between({std::min(piece.left, piece.right), std::min(piece.top, piece.bottom)},
                       {std::max(piece.left, piece.right), std::max(piece.top, piece.bottom)});
      if (grid.isCut() && world.applyToBox(shown).intersected(clip).isEmpty()) {
        return;
      }
      // The middle picks the tile, because the ends may lie on a line that two tiles share.
      const int tile = grid.index(grid.column((left + right) / 2), grid.row((top + bottom) / 2));
      const Vec2 topLeft = grid.toTexture(tile, {left, top});
      const Vec2 bottomRight = grid.toTexture(tile, {right, bottom});
      addPiece(texture, tile, {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, piece, world,
               vertex, blend);
    });
  });
}

bool DrawList::hidesTheScreen(const Texture& texture, const Box& box, const Transform& world,
                              const Vertex& vertex, Blend blend) const {
  // Opacity is judged by the byte that is drawn, so an alpha of 0.999, which rounds to 255,
  // passes. The clip must be the whole screen, or older content outside it would be lost.
  if (!texture.isOpaque() || vertex.a < 255 || blend != Blend::normal || screen_.isEmpty() ||
      clip != screen_ || world.b != 0 || world.c != 0) {
    return false;
  }
  const Box shown = world.applyToBox(box);
  return shown.x <= screen_.x && shown.y <= screen_.y && shown.right() >= screen_.right() &&
         shown.bottom() >= screen_.bottom();
}

void DrawList::start(const Box& screen) {
  clear();
  screen_ = screen;
  clip = screen;
}

void DrawList::addBox(const Box& box, const Transform& world, const Color& color) {
  addImage(nullptr, {}, box, world, color);
}

void DrawList::addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  // Unlike addImage, this tests for an empty clip only: a quad beyond the clip or without alpha is
  // still stored.
  if (clip.isEmpty()) {
    return;
  }
  beginQuad(nullptr, 0, Blend::normal);
  for (const Corner* corner : {&a, &b, &c, &d}) {
    vertices_.push_back(placed(colored(corner->color), corner->position));
  }
}

std::span<const DrawList::Vertex> DrawList::verticesOf(size_t batch) const {
  // Every batch is of whole quads: four vertices for each six indices.
  const size_t first = batches_[batch].firstIndex / 6 * 4;
  const size_t end =
      batch + 1 < batches_.size() ? batches_[batch + 1].firstIndex / 6 * 4 : vertices_.size();
  return {vertices_.data() + first, end - first};
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace zq
