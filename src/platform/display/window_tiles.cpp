// The window's copies of pictures in the renderer: the tiles that frames draw, given back when long
// unseen.
#include <SDL.h>

#include "platform/display/texture.hpp"
#include "platform/display/window.hpp"

namespace zq {
namespace {

using Area = TileGrid::Area;

/// What the renderer keeps of tiles that a frame does not show, the least lately drawn going
/// first: small things that blink stay, and a scene that comes back waits for its pictures to be
/// decoded again.
constexpr double UNSEEN_BYTES = 8 * 1024 * 1024;

/// A stretch of a tile's texture along one side and the pixels of a part of the picture it copies.
struct Run {
  int to;
  int from;
  int length;
};

/// The stretches from `start` to `end` of the picture's pixels, which may pass its edges by one
/// for a border: a border pixel copies the edge.
std::vector<Run> runsOf(int start, int end, int pictureEnd, int heldStart, int partStart) {
  const int cuts[] = {start, std::clamp(0, start, end), std::clamp(pictureEnd, start, end), end};
  std::vector<Run> runs;
  for (int i = 0; i < 3; ++i) {
    if (cuts[i] < cuts[i + 1]) {
      runs.push_back({cuts[i] - heldStart, std::clamp(cuts[i], 0, pictureEnd - 1) - partStart,
                      cuts[i + 1] - cuts[i]});
    }
  }
  return runs;
}

/// Copies `region` of the pixels that a tile's texture holds (`held`, in the picture) from `part`,
/// the pixels of `partArea` of the picture, straight from its rows.
void copyInto(SDL_Texture* tile, const Area& held, const Area& region, const Bitmap& part,
              const Area& partArea, const Area& picture) {
  for (const Run& down : runsOf(region.y, region.bottom(), picture.height, held.y, partArea.y)) {
    for (const Run& across : runsOf(region.x, region.right(), picture.width, held.x, partArea.x)) {
      const SDL_Rect rect{across.to, down.to, across.length, down.length};
      const Pixel* first = part.pixels.data() + static_cast<size_t>(down.from) * part.width;
      SDL_UpdateTexture(tile, &rect, first + across.from, part.width * 4);
    }
  }
}

/// The whole pixels that a box of the picture touches.
Area touched(const Box& box) {
  const auto low = [](double value) { return static_cast<int>(std::floor(value)); };
  const auto high = [](double value) { return static_cast<int>(std::ceil(value)); };
  return {low(box.x), low(box.y), high(box.right()) - low(box.x), high(box.bottom()) - low(box.y)};
}

Box toBox(const Area& area) {
  return {1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height};
}

/// What a tile's texture is to hold for the frame that draws it: what the frame draws, with what
/// it holds already, so that parts drawn in turn are not decoded again each time.
template <class Tile>
Area toHold(const Tile& tile) {
  return tile.uploaded ? tile.held.united(tile.drawn) : tile.drawn;
}

}  // namespace

SDL_Texture* Window::upload(const std::shared_ptr<Texture>& texture, int tile) {
  if (!texture->tiles_[tile].isReady() && !uploadWanted(texture, tile)) {
    return nullptr;
  }
  if (texture->changed_) {
    refresh(*texture);
  }
  return texture->tiles_[tile].uploaded.get();
}

bool Window::uploadWanted(const std::shared_ptr<Texture>& texture, int tile) {
  const TileGrid grid(texture->size());
  const Area held = toHold(texture->tiles_[tile]);
  if (texture->bitmap_) {
    copyInto(newTile(texture, tile, held), held, held, *texture->bitmap_, grid.picture(),
             grid.picture());
    return true;
  }
  if (texture->coverage_) {
    const Area area = held.intersected(grid.picture());
    copyInto(newTile(texture, tile, held), held, held, texture->painted(toBox(area)), area,
             grid.picture());
    return true;
  }
  return grid.isCut() ? uploadParts(texture, tile) : uploadWhole(texture);
}

bool Window::uploadWhole(const std::shared_ptr<Texture>& texture) {
  const bool isDecoding = texture->pixels_ != nullptr;
  const auto made = texture->takePixels();
  if (!made) {
    if (!isDecoding) {
      decoding_.push_back(texture);
    }
    return false;
  }
  // Given as its pixels came, whatever their size: a broken picture is one pixel, stretched.
  SDL_UpdateTexture(newTile(texture, 0, {0, 0, made->width, made->height}), nullptr,
                    made->pixels.data(), made->width * 4);
  texture->tiles_[0].held = TileGrid(texture->size()).held(0);
  return true;
}

bool Window::uploadParts(const std::shared_ptr<Texture>& texture, int tile) {
  // Pixels being made for an earlier frame may lack what this one draws: then it is made next.
  while (!texture->tiles_[tile].isReady()) {
    std::vector<int> wanted;
    std::vector<Area> areas;
    for (int i = 0; i < static_cast<int>(texture->tiles_.size()); ++i) {
      const Texture::Tile& other = texture->tiles_[i];
      if (i == tile || (!other.isReady() && other.lastDrawn == texture->lastDrawn_)) {
        wanted.push_back(i);
        areas.push_back(toHold(other));
      }
    }
    const bool isDecoding = texture->parts_ != nullptr;
    auto made = texture->takeParts(std::move(wanted), std::move(areas));
    if (!made) {
      if (!isDecoding) {
        decoding_.push_back(texture);
      }
      return false;
    }
    for (size_t i = 0; i < made->tiles.size(); ++i) {
      const Texture::Tile& into = texture->tiles_[made->tiles[i]];
      if (!into.uploaded || !into.held.contains(made->areas[i])) {
        const Bitmap& part = made->pixels[i];
        SDL_UpdateTexture(newTile(texture, made->tiles[i], made->areas[i]), nullptr,
                          part.pixels.data(), part.width * 4);
      }
      // Given back at once, so that the renderer's copies and the decoded parts are not all held
      // together.
      made->pixels[i] = Bitmap(0, 0);
    }
  }
  return true;
}

SDL_Texture* Window::newTile(const std::shared_ptr<Texture>& texture, int tile, const Area& held) {
  SDL_Texture* made = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, held.width, held.height);
  Texture::Tile& into = texture->tiles_[tile];
  if (!into.uploaded) {
    uploaded_.push_back({texture, tile});
  }
  into.uploaded.reset(made,
                      [renderer = renderer_](SDL_Texture* handle) { SDL_DestroyTexture(handle); });
  into.held = held;
  return made;
}

void Window::refresh(Texture& texture) {
  const TileGrid grid(texture.size());
  // A border pixel beside the change copies a changed pixel.
  const Area changed = touched(texture.changed_->grown(1));
  texture.changed_.reset();
  for (int i = 0; i < grid.count(); ++i) {
    SDL_Texture* tile = texture.tiles_[i].uploaded.get();
    const Area held = texture.tiles_[i].held;
    const Area region = held.intersected(changed);
    const Area area = region.intersected(grid.picture());
    if (tile && !area.isEmpty()) {
      copyInto(tile, held, region, texture.painted(toBox(area)), area, grid.picture());
    }
  }
}

void Window::forgetUnseen(long frame) {
  std::erase_if(decoding_, [frame](const auto& entry) {
    const auto texture = entry.lock();
    if (texture && texture->lastDrawn_ == frame) {
      return false;
    }
    if (texture) {
      texture->pixels_.reset();
      texture->parts_.reset();
    }
    return true;
  });
  struct Unseen {
    std::shared_ptr<Texture> texture;
    Texture::Tile* tile;
    double bytes;
  };
  std::vector<Unseen> unseen;
  double unseenBytes = 0;
  for (const auto& [entry, index] : uploaded_) {
    auto texture = entry.lock();
    Texture::Tile* tile = texture ? &texture->tiles_[index] : nullptr;
    if (tile && tile->uploaded && tile->lastDrawn < frame) {
      const auto bytes = static_cast<double>(tile->bytes());
      unseenBytes += bytes;
      unseen.push_back({std::move(texture), tile, bytes});
    }
  }
  std::ranges::sort(unseen, {}, [](const Unseen& entry) { return entry.tile->lastDrawn; });
  for (auto it = unseen.begin(); it != unseen.end() && unseenBytes > UNSEEN_BYTES; ++it) {
    unseenBytes -= it->bytes;
    it->tile->uploaded.reset();
  }
  std::erase_if(uploaded_, [](const UploadedTile& entry) {
    const auto texture = entry.texture.lock();
    return !texture || !texture->tiles_[entry.tile].uploaded;
  });
}

size_t Window::heldBytes() const {
  size_t bytes = 0;
  for (const auto& [entry, index] : uploaded_) {
    const auto texture = entry.lock();
    if (texture) {
      bytes += texture->tiles_[index].bytes();
    }
  }
  return bytes;
}

}  // namespace zq
