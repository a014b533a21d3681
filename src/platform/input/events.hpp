// What the player does. Positions are on the canvas, from its top-left corner.
#pragma once

#include <string>

#include "core/geometry.hpp"

namespace zq {

struct Touch {
  enum class Phase { began, moved, ended, cancelled };

  Phase phase = Phase::began;
  Vec2 position;
  /// Where the touch began.
  Vec2 start;
  bool isSecondaryButton = false;

  bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// A touch that ended close to where it began.
struct Tap {
  Vec2 position;
};

struct Wheel {
  Vec2 position;
  /// In notches; positive is rightwards and downwards through the content.
  Vec2 delta;
};

struct KeyEvent {
  /// "enter", "escape", "back", "space", "left", "delete", "a" and so on.
  std::string keyName;
  bool isDown = true;
  bool isShiftDown = false;
  bool isCtrlDown = false;
  bool isCommandDown = false;

  bool isPressOf(std::string_view name) const { return isDown && keyName == name; }
};

/// What takes the keyboard while the player types. Its keys do not reach the game.
class TextInputClient {
public:
  virtual void insertText(const std::string& text) = 0;
  /// The IME's unfinished text; empty when the conversion has ended.
  virtual void setComposition(const std::string& text) = 0;
  /// A key press, auto-repeats included. False leaves it to the game.
  virtual bool editKey(const KeyEvent& key) = 0;
  /// Where on the canvas the IME should show its candidates.
  virtual Box inputArea() const = 0;

protected:
  ~TextInputClient() = default;
};

}  // namespace zq
