// The desktop window: it shows a stage and feeds it the player's input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/signal.hpp"
#include "platform/display/bitmap.hpp"
#include "platform/display/draw_list.hpp"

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

  /// Sleeps until input arrives or `wakeUp` is called, or for `limit` at most; for ever without
  /// one.
  void waitForInput(std::optional<Duration> limit);
  /// Ends the sleep of `waitForInput`. Any thread may call it.
  static void wakeUp();
  void dispatchInput();

  /// Shows the stage, unless it looks as it did. True when a frame was drawn.
  bool present();
  Bitmap capture();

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
  void draw(const DrawList& list);
  SDL_Texture* upload(Texture& texture);

  Stage& stage_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  double pixelsPerPoint_ = 1;
  bool isMinimized_ = false;
  bool isExposed_ = true;
  DrawList shown_;
  DrawList next_;
};

}  // namespace zq
