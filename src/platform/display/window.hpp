// The desktop window: it shows a stage and feeds it the player's input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/signal.hpp"
#include "platform/display/bitmap.hpp"
#include "platform/display/draw_list.hpp"
#include "platform/display/tile_grid.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace zq {

class Stage;

class Window {
public:
  /// Throws when there is no display. The size is in points.
  Window(Stage& stage, const std::string& title, Size size);
  ~Window();

  /// Sleeps until input arrives or `wakeUp` is called, or for `limit` at most; for ever without
  /// one.
  void waitForInput(std::optional<Duration> limit);
  /// Ends the sleep of `waitForInput`. Any thread may call it.
  static void wakeUp();
  void dispatchInput();

  /// Shows the stage, unless it looks as it did. True when a frame was drawn. While a picture of
  /// the frame is still being decoded the last frame stays, and the decoder wakes the loop; or
  /// this waits for it.
  bool present(bool isWaitingForPictures = false);
  /// Draws the stage, waiting for its pictures.
  Bitmap capture();
  /// What the renderer holds of the pictures: the bytes of the tiles given to it.
  size_t heldBytes() const;

  Signal<> minimized;
  Signal<> restored;
  Signal<> closeRequested;

private:
  void dispatch(const SDL_Event& event);
  void dispatchWindowEvent(int kind);
  void dispatchKey(const SDL_Event& event);
  void followTextInput();
  void followSize();
  Vec2 toCanvas(int x, int y) const;
  /// Gives the renderer what the list draws; false while a picture is still being decoded.
  bool prepare(const DrawList& list, bool isWaiting);
  void draw(const DrawList& list);
  struct UploadedTile {
    std::weak_ptr<Texture> texture;
    int tile;
  };

  /// One of the picture's tiles; null while the picture is still being decoded.
  SDL_Texture* upload(const std::shared_ptr<Texture>& texture, int tile);
  /// Gives the renderer what this frame draws of the tile, and for a picture whose pixels are
  /// made, of every other tile of it that the frame draws beyond what is held, from the same
  /// pixels; false while they are still being made.
  bool uploadWanted(const std::shared_ptr<Texture>& texture, int tile);
  bool uploadWhole(const std::shared_ptr<Texture>& texture);
  bool uploadParts(const std::shared_ptr<Texture>& texture, int tile);
  /// A texture for the pixels of a tile that it is to hold, which the caller fills.
  SDL_Texture* newTile(const std::shared_ptr<Texture>& texture, int tile,
                       const TileGrid::Area& held);
  /// Gives the tiles the changed part of a coverage.
  void refresh(Texture& texture);
  /// Takes back the renderer's copies of the tiles least lately drawn, and the pixels being
  /// decoded for an earlier frame, beside those of this frame.
  void forgetUnseen(long frame);

  Stage& stage_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  double pixelsPerPoint_ = 1;
  bool isMinimized_ = false;
  bool isExposed_ = true;
  DrawList shown_;
  DrawList next_;
  long framesDrawn_ = 0;
  std::vector<UploadedTile> uploaded_;
  /// Texture coordinates of a batch drawn from a part of a tile.
  std::vector<float> uvs_;
  std::vector<std::weak_ptr<Texture>> decoding_;
};

}  // namespace zq
