// Pictures as the renderer draws them.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/bitmap.hpp"
#include "platform/display/tile_grid.hpp"

struct SDL_Texture;

namespace zq {

class Decoder;

/// Makes a picture's pixels, or nothing when its file is broken. Any thread may run it, so it holds
/// only plain values.
using PictureRecipe = std::function<std::optional<Bitmap>()>;
/// Makes the pixels of some parts of a big picture only (see `cutParts`), or nothing when it
/// cannot, and then the whole is made and cut. Any thread may run it.
using PartsRecipe =
    std::function<std::optional<std::vector<Bitmap>>(const std::vector<TileGrid::Area>&)>;
/// Makes a picture's hit mask without holding its pixels whole, or nothing when it cannot, and then
/// the whole is made. Any thread may run it.
class HitMask;
using MaskRecipe = std::function<std::optional<HitMask>()>;

/// Which pixels of a picture a finger touches, one bit each.
class HitMask {
public:
  explicit HitMask(const Bitmap& bitmap);
  /// Nothing touches it until its rows are given.
  explicit HitMask(Size size);

  /// One row of the picture, `width` pixels.
  void takeRow(int y, const Pixel* row);

  /// False outside the picture.
  bool isOpaqueAt(Vec2 point) const;

private:
  int width_;
  int height_;
  std::vector<std::uint64_t> bits_;
};

/// A picture made from a recipe keeps no pixels: they are made on a worker thread when the window
/// wants to draw a part of it, and the renderer keeps copies of the tiles drawn, which it may give
/// back while they are not shown. A picture made from a bitmap keeps it, and may be changed.
class Texture {
public:
  Texture(PictureRecipe recipe, Size size, std::string name, std::shared_ptr<Decoder> decoder,
          PartsRecipe parts = {}, MaskRecipe mask = {});
  explicit Texture(Bitmap bitmap);
  Texture(Coverage coverage, Pixel color);
  ~Texture();

  Size size() const { return size_; }
  /// Whether every pixel is known to be opaque, as a JPEG file's are.
  bool isOpaque() const { return isOpaque_; }
  /// What makes these pixels, for a picture made from this one.
  PictureRecipe recipe() const;
  /// The coverage, for changing it inside `area`. Only for a picture made from a coverage.
  Coverage& editCoverage(const Box& area);

  /// Whether a finger at a point, in pixels, touches the picture. The first call makes the mask,
  /// or waits for it when `prepareHitMask` has started it.
  bool isOpaqueAt(Vec2 point);
  /// Starts making the hit mask on a worker thread.
  void prepareHitMask();

private:
  friend class Window;
  friend class Textures;

  template <class T>
  struct Job;

  /// The renderer's copy of a tile of the picture (see `TileGrid`), or of the part of it that
  /// frames draw.
  struct Tile {
    std::shared_ptr<SDL_Texture> uploaded;
    /// The pixels of the picture that `uploaded` holds.
    TileGrid::Area held;
    long lastDrawn = 0;
    /// What the frame `lastDrawn` draws of the tile (see `TileGrid::part`).
    TileGrid::Area drawn;

    bool isReady() const { return uploaded && held.contains(drawn); }
    size_t bytes() const {
      return uploaded ? static_cast<size_t>(held.width) * held.height * 4 : 0;
    }
  };

  /// Parts of tiles and their pixels.
  struct Parts {
    std::vector<int> tiles;
    std::vector<TileGrid::Area> areas;
    std::vector<Bitmap> pixels;
  };

  /// Starts making the pixels, if they are not being made already; they come back when ready.
  std::optional<Bitmap> takePixels();
  /// The same for parts of some tiles of a picture cut into tiles, each an area within what its
  /// tile holds.
  std::optional<Parts> takeParts(std::vector<int> tiles, std::vector<TileGrid::Area> areas);
  Bitmap readyPixels(std::optional<Bitmap> made) const;
  /// Whether the picture keeps its own pixels, rather than having them made.
  bool isKept() const { return bitmap_ || coverage_; }
  /// A part of the coverage in its colour.
  Bitmap painted(const Box& area) const;

  PictureRecipe recipe_;
  PartsRecipe partsRecipe_;
  MaskRecipe maskRecipe_;
  Size size_;
  std::string name_;
  bool isOpaque_ = false;
  std::shared_ptr<Decoder> decoder_;
  std::optional<Bitmap> bitmap_;
  std::optional<Coverage> coverage_;
  Pixel color_;
  std::optional<Box> changed_;
  std::shared_ptr<Job<std::optional<Bitmap>>> pixels_;
  std::shared_ptr<Job<std::optional<std::vector<Bitmap>>>> parts_;
  std::vector<int> partsTiles_;
  std::vector<TileGrid::Area> partsAreas_;
  std::shared_ptr<Job<std::optional<HitMask>>> masking_;
  std::optional<HitMask> mask_;
  /// One for each tile, once the window has drawn the picture.
  std::vector<Tile> tiles_;
  long lastDrawn_ = 0;
};

/// A part of a texture with the size at which it is shown. Without a texture it draws nothing.
struct Frame {
  /// The whole of a texture, which may be null, at one unit a pixel.
  static Frame of(std::shared_ptr<Texture> texture, std::string name = "");

  std::shared_ptr<Texture> texture;
  /// In the texture's pixels.
  Box source;
  Size size;
  /// Where the source lies within `size`: smaller when transparent margins were cut away.
  Box content;
  std::string name;

  explicit operator bool() const { return texture != nullptr; }
  /// Whether a finger at a point of the frame, given as fractions of its size, touches it.
  bool isOpaqueAt(Vec2 fraction) const;
  /// The pixel at a point of the frame, in the texture's `pixels`.
  Pixel sample(const Bitmap& pixels, Vec2 fraction) const;

private:
  std::optional<Vec2> toSource(Vec2 fraction) const;
};

/// Shares textures by file; each is freed with its last user.
class Textures {
public:
  Textures();
  ~Textures();

  /// Null when the file is missing or no picture.
  std::shared_ptr<Texture> load(const Path& path);
  std::shared_ptr<Texture> make(Bitmap bitmap);
  std::shared_ptr<Texture> make(Coverage coverage, Pixel color);
  /// A picture whose pixels the recipe makes when they are wanted; `parts` may make only the
  /// tiles wanted.
  std::shared_ptr<Texture> make(PictureRecipe recipe, Size size, std::string name,
                                PartsRecipe parts = {}, MaskRecipe mask = {});

  /// Says on a worker thread that pixels are ready.
  void setOnDecoded(std::function<void()> onDecoded);
  /// Calls `isDone` after each picture decoded until it answers true.
  void waitUntil(const std::function<bool()>& isDone);
  size_t bytesInUse() const;

private:
  std::shared_ptr<Decoder> decoder_;
  std::map<Path, std::weak_ptr<Texture>> files_;
  std::vector<std::weak_ptr<Texture>> all_;
};

}  // namespace zq
