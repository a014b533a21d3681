/*
 * Shows a stage in an SDL window, or reads it back as a bitmap. Both ways run the same three
 * steps: the stage renders into `next_`, `prepare` gives the renderer the parts of the tiles that
 * this list needs, and `draw` issues one geometry call for each visible batch. `prepare` must come
 * first, because it sizes the tile lists that `draw` indexes and records the areas that `upload`
 * goes by. A presented list is swapped into `shown_`, against which the next one is compared.
 */
#include "platform/display/window.hpp"

#include <SDL.h>

#include "core/error.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"

namespace zq {
namespace {

// Passes a good handle through, so that a creating call can stand inside an expression; null
// becomes an `Error` with SDL's message.
template <class T>
T* checked(T* handle, const char* what) {
  if (!handle) {
    throw Error(fmt::format("cannot {}: {}", what, SDL_GetError()));
  }
  return handle;
}

/// The box of the picture, in its pixels, that some quads of one of its tiles draw from.
Box sourceOf(const TileGrid& grid, int tile, std::span<const DrawList::Vertex> vertices) {
  const TileGrid::Area held = grid.held(tile);
  // Each side starts at the opposite edge, so the first vertex pulls it in and later ones only
  // widen the box. For a tile at x 256 and 128 wide, u from 0.25 to 0.75 gives 288 to 352.
  double left = held.right();
  double top = held.bottom();
  double right = held.x;
  double bottom = held.y;
  for (const DrawList::Vertex& vertex : vertices) {
    const double x = held.x + vertex.u * held.width;
    const double y = held.y + vertex.v * held.height;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  return Box::between({left, top}, {right, bottom});
}

SDL_Rect toPixels(const Box& box) {
  const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
  // The edges are rounded, not the width, so that boxes sharing an edge neither overlap nor leave
  // a gap. From 0.4 to 1.6 gives 0 to 2, though the width of 1.2 would round to 1.
  return {round(box.x), round(box.y), round(box.right()) - round(box.x),
          round(box.bottom()) - round(box.y)};
}

}  // namespace

Window::Window(Stage& stage, const std::string& title, Size size) : stage_(stage) {
  // SDL reads this when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The click that brings the window to the front also counts as input.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error(fmt::format("cannot open the display: {}", SDL_GetError()));
  }
  // Each handle keeps the one it was made from, so textures may outlive this object.
  window_.reset(
      checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              "open a window"),
      [](SDL_Window* window) {
        SDL_DestroyWindow(window);
        // SDL counts the starts of a subsystem; this gives back the constructor's, once the window
        // is gone.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
      });
  renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw"),
                  [window = window_](SDL_Renderer* renderer) { SDL_DestroyRenderer(renderer); });
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  // SDL may start with text input on; `followTextInput` turns it on when a field wants it.
  SDL_StopTextInput();
  followSize();
  stage_.textures().setOnDecoded(&Window::wakeUp);
}

// Uses the stage, which must therefore outlive the window.
Window::~Window() {
  stage_.textures().setOnDecoded(nullptr);
}

void Window::followSize() {
  int points = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  // Mouse positions come in points and the stage works in pixels: 1600 pixels across 800 points
  // make 2. A window without width falls back to 1.
  pixelsPerPoint_ = points > 0 ? 1.0 * width / points : 1;
  stage_.setScreenSize({1.0 * width, 1.0 * height});
}

bool Window::present(bool isWaitingForPictures) {
  if (isMinimized_) {
    return false;
  }
  stage_.render(next_);
  // The comparison comes first, so an unchanged stage costs no uploads. When `prepare` is not
  // ready, nothing is drawn and the last frame stays on the screen.
  if ((!isExposed_ && next_ == shown_) || !prepare(next_, isWaitingForPictures)) {
    return false;
  }
  // Cleared only when a frame really goes out, so an exposure survives a frame put off for its
  // pictures.
  isExposed_ = false;
  draw(next_);
  SDL_RenderPresent(renderer_.get());
  std::swap(shown_, next_);
  next_.clear();
  ++framesDrawn_;
  return true;
}

Bitmap Window::capture() {
  // `shown_` and the frame count stay as they are, since nothing is presented here.
  stage_.render(next_);
  prepare(next_, true);
  draw(next_);
  const Size size = stage_.screenSize();
  Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       bitmap.width * 4);
  // The alpha left in the render target is no part of the picture, so the result is made opaque.
  for (Pixel& pixel : bitmap.pixels) {
    pixel.a = 255;
  }
  return bitmap;
}

void Window::draw(const DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  const auto& batches = list.batches();
  for (size_t i = 0; i < batches.size(); ++i) {
    const DrawList::Batch& batch = batches[i];
    const SDL_Rect clip = toPixels(batch.clip);
    SDL_Texture* texture = batch.texture ? upload(batch.texture, batch.tile) : nullptr;
    // A null texture is normal for a batch of plain colour; only one that names a picture is
    // skipped for lack of it.
    if (SDL_RectEmpty(&clip) || (batch.texture && !texture)) {
      continue;
    }
    if (texture) {
      SDL_SetTextureBlendMode(
          texture, batch.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(renderer, &clip);

    // Everything is quads, so the list's first indices fit any batch given its own vertices.
    const auto vertices = list.verticesOf(i);
    const int vertexCount = static_cast<int>(vertices.size());
    constexpr int STRIDE = sizeof(DrawList::Vertex);
    const float* uv = &vertices.front().u;
    int uvStride = STRIDE;
    if (batch.texture) {
      const Texture::Tile& tile = batch.texture->tiles_[batch.tile];
      const TileGrid::Area whole = TileGrid(batch.texture->size()).held(batch.tile);
      // The list's texture coordinates are of the whole tile; its texture may hold a part.
      if (tile.held != whole) {
        uvs_.clear();
        for (const DrawList::Vertex& vertex : vertices) {
          // From a fraction of the whole tile to a picture pixel, then to a fraction of the held
          // part. With a whole tile at 0 and 100 wide and a part at 50 and 25 wide, u 0.6 is pixel
          // 60 and becomes 0.4.
          uvs_.push_back(static_cast<float>((vertex.u * whole.width + whole.x - tile.held.x) /
                                            tile.held.width));
          uvs_.push_back(static_cast<float>((vertex.v * whole.height + whole.y - tile.held.y) /
                                            tile.held.height));
        }
        // Taken after the loop, because growing the vector may move its storage.
        uv = uvs_.data();
        uvStride = 2 * sizeof(float);
      }
    }
    // Positions, colours and texture coordinates are read straight from the vertices by stride.
    // Four vertices take six indices, so 8 vertices use the first 12.
    SDL_RenderGeometryRaw(renderer, texture, &vertices.front().x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&vertices.front().r), STRIDE, uv,
                          uvStride, vertexCount, list.indices().data(), vertexCount / 4 * 6,
                          sizeof(int));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

bool Window::prepare(const DrawList& list, bool isWaiting) {
  // The number this frame will have once shown. A frame that is put off keeps the same number on
  // its next try.
  const long frame = framesDrawn_ + 1;
  const auto& batches = list.batches();
  for (const DrawList::Batch& batch : batches) {
    if (batch.texture) {
      Texture& texture = *batch.texture;
      if (texture.tiles_.empty()) {
        texture.tiles_.resize(TileGrid(texture.size()).count());
      }
      // `forgetUnseen` spares what carries this frame's number, so the marks have to be set before
      // it runs.
      texture.lastDrawn_ = frame;
      texture.tiles_[batch.tile].lastDrawn = frame;
      texture.tiles_[batch.tile].drawn = {};
    }
  }
  // A second pass, because several batches may draw from one tile: all areas must be emptied
  // before the first is added.
  for (size_t i = 0; i < batches.size(); ++i) {
    if (const auto& texture = batches[i].texture) {
      const TileGrid grid(texture->size());
      Texture::Tile& tile = texture->tiles_[batches[i].tile];
      tile.drawn = tile.drawn.united(
          grid.part(batches[i].tile, sourceOf(grid, batches[i].tile, list.verticesOf(i))));
    }
  }
  // Before the new pictures arrive, so that the old and the new are not all held at once.
  forgetUnseen(frame);
  const auto uploadAll = [&] {
    bool isReady = true;
    for (const DrawList::Batch& batch : list.batches()) {
      if (batch.texture && !upload(batch.texture, batch.tile)) {
        // Goes on after a miss, so that the decoding of all missing pictures is started in one
        // round.
        isReady = false;
      }
    }
    return isReady;
  };
  if (!isWaiting) {
    return uploadAll();
  }
  // Each as soon as it is ready, so that decoded pixels do not pile up.
  stage_.textures().waitUntil(uploadAll);
  return true;
}

}  // namespace zq
