/*
 * Builds a stage and window just for one message and runs a small loop until it is closed. The
 * button, the window's close request and the keys all set one flag, which the loop checks after
 * each round of input. The call blocks for that time and needs no running main loop.
 */
#include "platform/native/system_alert.hpp"

#include <string_view>

#include <SDL.h>

#include "core/error.hpp"
#include "core/scheduler.hpp"
#include "core/scope.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/window.hpp"
#include "platform/native/system_look.hpp"
#include "platform/text/text.hpp"

namespace zq {

bool showSystemAlert(const FontFiles& fonts, const std::string& title, const std::string& message,
                     const std::string& closeLabel) {
  Scheduler scheduler;
  Stage stage(scheduler, fonts);
  Group& root = stage.root();
  root.add<Rect>(
      Rect::Options{.x = CONTENT_CENTER.x, .y = CONTENT_CENTER.y, .color = Color::rgb(16, 18, 48)});
  root.add<Text>(title, Text::Options{.x = CONTENT_CENTER.x,
                                      .y = 150,
                                      .fontSize = 52,
                                      .align = Align::center,
                                      .color = Color::rgb(255, 92, 170)});
  root.add<Text>(message, Text::Options{.x = CONTENT_CENTER.x,
                                        .y = 380,
                                        .fontSize = 36,
                                        .maxWidth = CONTENT_WIDTH - 160,
                                        .align = Align::center,
                                        .color = Color(1)});
  bool isClosed = false;
  // One box places both the drawn plate and the area that takes taps, so they cannot drift apart.
  // It spans 590 to 674 in height, around a centre of 632.
  const Box close{CONTENT_CENTER.x - 150, 590, 300, 84};
  root.add<Rect>(Rect::Options{.x = close.center().x,
                               .y = close.center().y,
                               .width = close.width,
                               .height = close.height,
                               .color = Color::rgb(60, 64, 120),
                               .cornerRadius = 16,
                               .strokeWidth = 3,
                               .strokeColor = Color(1)});
  addSystemButton(
      root, closeLabel, close, [&] { isClosed = true; }, Color(1));
  // Optional, so that the try block covers only the opening while the window lives on after it.
  // Errors of other types pass through to the caller.
  std::optional<Window> window;
  try {
    window.emplace(stage, title, Size{CONTENT_WIDTH * 2 / 3, CONTENT_HEIGHT * 2 / 3});
  } catch (const Error&) {
    return false;
  }
  // Nobody would see it, and nobody could close it.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    return false;
  }
  // Declared after the window, so it is destroyed first and the connections end while their
  // signals still exist.
  Scope scope(scheduler);
  window->closeRequested.connect(scope, [&] { isClosed = true; });
  stage.input().keyEvent.connect(scope, [&](const KeyEvent& key) {
    // Keeps a flag that is already set, or a later key in the same batch would clear it.
    isClosed = isClosed || key.isPressOf("enter") || key.isPressOf("escape");
  });
  while (!isClosed) {
    // Draws before waiting, since the message must be visible before the first input comes.
    window->present();
    window->waitForInput(std::nullopt);
    window->dispatchInput();
  }
  return true;
}

}  // namespace zq
