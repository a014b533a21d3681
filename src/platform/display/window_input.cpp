// The window's events, turned into the stage's input.
#include <SDL.h>

#include "core/text.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/window.hpp"

namespace zq {
namespace {

// Gives both Enter keys one name, and Backspace and the Android back key another, so listeners
// need not tell them apart. Other keys take SDL's name in lower case, such as "space".
std::string keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "enter";
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return "back";
    default:
      return toLower(SDL_GetKeyName(key));
  }
}

std::string clipboardText() {
  // SDL hands over the string, which has to be freed with its own function.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

void Window::waitForInput(std::optional<Duration> limit) {
  // A limit of zero or less returns at once.
  if (!limit || *limit > 0ms) {
    // The null event leaves what arrived in the queue for `dispatchInput`. The limit is cut to an
    // hour so that it fits an int, which means a longer wait ends early; -1 waits without end.
    SDL_WaitEventTimeout(nullptr,
                         limit ? static_cast<int>(std::min<Duration>(*limit, 1h).count()) : -1);
  }
}

void Window::wakeUp() {
  // One wake-up waiting is enough, also for a window whose loop is not reading its events.
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) > 0) {
    return;
  }
  // `dispatch` has no case for this event: its arrival alone ends the sleep.
  SDL_Event event{.user = {.type = SDL_USEREVENT}};
  SDL_PushEvent(&event);
}

void Window::dispatchInput() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    stage_.scheduler().protect([&] { dispatch(event); });
  }
  // After the whole queue, so that only the field left active by the last event counts.
  followTextInput();
}

Vec2 Window::toCanvas(int x, int y) const {
  // Points become screen pixels, then canvas units. At 2 pixels per point, x 100 is pixel 200,
  // which a canvas drawn at double size with no offset has at 100.
  return stage_.canvasToScreen().inverse().apply({x * pixelsPerPoint_, y * pixelsPerPoint_});
}

// A finger on a touch screen arrives as the left button.
void Window::dispatch(const SDL_Event& event) {
  Input& input = stage_.input();
  const auto isTouchButton = [&] {
    return event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT;
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Only the press is bound to the visible area. Moves and releases pass from anywhere, so a
      // touch that leaves the area can still end, and `Input` ignores a release without a touch.
      if (const Vec2 at = toCanvas(event.button.x, event.button.y);
          isTouchButton() && stage_.visibleArea().contains(at)) {
        input.press(at, event.button.button == SDL_BUTTON_RIGHT);
      }
      break;
    case SDL_MOUSEMOTION:
      input.move(toCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (isTouchButton()) {
        input.release(toCanvas(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      // SDL counts scrolling up as positive, `Wheel` scrolling down, so a `preciseY` of 1 becomes
      // -1.
      input.turnWheel({toCanvas(event.wheel.mouseX, event.wheel.mouseY),
                       {event.wheel.preciseX, -event.wheel.preciseY}});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      dispatchKey(event);
      break;
    case SDL_TEXTINPUT:
      input.sendText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      input.sendComposition(event.edit.text);
      break;
    case SDL_WINDOWEVENT:
      dispatchWindowEvent(event.window.event);
      break;
    case SDL_QUIT:
      closeRequested.emit();
      break;
  }
}

void Window::dispatchKey(const SDL_Event& event) {
  const int modifiers = event.key.keysym.mod;
  const KeyEvent key{.keyName = keyName(event.key.keysym.sym),
                     .isDown = event.type == SDL_KEYDOWN,
                     .isShiftDown = (modifiers & KMOD_SHIFT) != 0,
                     .isCtrlDown = (modifiers & KMOD_CTRL) != 0,
                     .isCommandDown = (modifiers & KMOD_GUI) != 0};
  Input& input = stage_.input();
  // Pasting needs a field; without one the same keys go to the game as usual. The release of "v"
  // is not a press and takes the other branch.
  if (input.textInputClient() && key.isPressOf("v") && (key.isCtrlDown || key.isCommandDown)) {
    input.sendText(clipboardText());
  } else {
    // The repeat flag goes along because a field edits on repeats while the game is not sent them.
    input.sendKey(key, event.key.repeat != 0);
  }
}

void Window::dispatchWindowEvent(int kind) {
  // After any window event the screen may have lost its contents, so `present` draws even an
  // unchanged stage.
  isExposed_ = true;
  if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
    followSize();
  } else if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The button may be released over another window, and that release might not arrive here.
    stage_.input().cancelTouch();
  } else if (kind == SDL_WINDOWEVENT_MINIMIZED && !isMinimized_) {
    // Set before the signal, so listeners already find `present` idle; the check above keeps a
    // repeated event from emitting twice.
    isMinimized_ = true;
    minimized.emit();
  } else if ((kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) &&
             isMinimized_) {
    // SDL also reports a restore when a maximized window shrinks back; only one that ends a
    // minimized state gets here.
    isMinimized_ = false;
    restored.emit();
  }
}

// The IME is on only inside a field, so that it never takes the game's keys.
void Window::followTextInput() {
  const TextInputClient* client = stage_.input().textInputClient();
  if (client && !SDL_IsTextInputActive()) {
    // The way of `toCanvas` reversed, as SDL takes the area in points: at 2 pixels per point,
    // pixel 300 becomes 150.
    const Transform toPoints = Transform::of({}, 0, Vec2{1, 1} * (1 / pixelsPerPoint_));
    const Box box = (toPoints * stage_.canvasToScreen()).applyToBox(client->inputArea());
    const SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y),
                        static_cast<int>(box.width), static_cast<int>(box.height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
  } else if (!client && SDL_IsTextInputActive()) {
    SDL_StopTextInput();
  }
}

}  // namespace zq
