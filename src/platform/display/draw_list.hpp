// One frame as triangles in screen pixels, batched by texture and tile.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/geometry.hpp"

namespace zq {

class Texture;

enum class Blend { normal, additive };

/// Two equal lists draw the same picture, which is how a still screen is recognised.
class DrawList {
public:
  struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;

    bool operator==(const Vertex&) const = default;
  };

  struct Batch {
    std::shared_ptr<Texture> texture;
    /// Which of the texture's tiles its quads draw (see `TileGrid`).
    int tile;
    Blend blend;
    Box clip;
    size_t firstIndex;

    bool operator==(const Batch&) const = default;
  };

  struct Corner {
    Vec2 position;
    Color color;
  };

  /// Begins a frame of a screen of that size, which is the first clip.
  void start(const Box& screen);

  /// Draws the `source` pixels of a texture over `box`: a quad for each tile that the source
  /// crosses and the clip shows, in the order of the tiles. An opaque picture that covers the
  /// whole screen hides what was drawn before it, which is left out.
  void addImage(const std::shared_ptr<Texture>& texture, const Box& source, const Box& box,
                const Transform& world, const Color& color, Blend blend = Blend::normal);
  void addBox(const Box& box, const Transform& world, const Color& color);
  /// A plain four-sided shape; the corners go round it.
  void addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

  void clear();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  /// The vertices of a batch's quads.
  std::span<const Vertex> verticesOf(size_t batch) const;
  bool operator==(const DrawList&) const = default;

  /// The part of the screen to which what is added next is confined.
  Box clip;

private:
  /// A box by its four sides, so that neighbouring pieces share their sides to the bit.
  struct Sides {
    double left, top, right, bottom;
  };

  void beginQuad(const std::shared_ptr<Texture>& texture, int tile, Blend blend);
  /// Whether the texture drawn so leaves nothing of the screen to be seen beneath it.
  bool hidesTheScreen(const Texture& texture, const Box& box, const Transform& world,
                      const Vertex& vertex, Blend blend) const;
  /// The corners of `box` in the world, with the texture coordinates of the corners of `uv`.
  void addPiece(const std::shared_ptr<Texture>& texture, int tile, const Sides& uv,
                const Sides& box, const Transform& world, const Vertex& vertex, Blend blend);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  Box screen_;
};

}  // namespace zq
