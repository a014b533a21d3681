// Delivers the player's input to the display objects and the key listeners.
#pragma once

#include <vector>

#include "core/signal.hpp"
#include "platform/input/events.hpp"

namespace zq {

class DisplayObject;

/// A pointer event is offered to the objects under it, topmost first, each followed by its
/// ancestors, until a listener answers true.
class Input {
public:
  explicit Input(DisplayObject& root) : root_(root) {}

  void press(Vec2 position, bool isSecondaryButton = false);
  void move(Vec2 position);
  void release(Vec2 position);
  void cancelTouch();
  void turnWheel(const Wheel& wheel);

  /// Sends the rest of the current touch to this object alone. Taking it from another object is a
  /// hand-off, after which the touch no longer ends in a tap.
  void setFocus(DisplayObject& object);
  bool hasFocus(const DisplayObject& object) const { return focus_.get() == &object; }

  void sendKey(const KeyEvent& key, bool isRepeat = false);
  void sendText(const std::string& text);
  void sendComposition(const std::string& text);

  /// Until the scope is cancelled, keys go to this listener and not to the game. The newest holds.
  void captureKeys(Scope& scope, Callback<const KeyEvent&> listener);
  /// Gives the keyboard to a field until the scope is cancelled.
  void beginTextInput(Scope& scope, TextInputClient& client);
  TextInputClient* textInputClient() const { return typing_.isAlive() ? client_ : nullptr; }

  /// The objects with a listener that an event at this point is offered to, in order.
  std::vector<Weak<DisplayObject>> targetsAt(Vec2 position) const;

  /// Every key that no text field took, down and up, without auto-repeats.
  Signal<const KeyEvent&> keyEvent;
  /// Every touch event, before any object gets it.
  Signal<const Touch&> touched;
  Signal<> wheelTurned;

private:
  /// The object that has taken the touch alone, or else those at the point.
  std::vector<Weak<DisplayObject>> touchTargets(Vec2 position) const;

  struct KeyCapture {
    Lifetime lifetime;
    Callback<const KeyEvent&> listener;
  };

  void dispatchTouch(Touch::Phase phase, Vec2 position);

  DisplayObject& root_;
  std::optional<Touch> touch_;
  bool mayTap_ = false;
  /// What lay under the finger when it went down: only these may take its tap.
  std::vector<Weak<DisplayObject>> seenAtPress_;
  Weak<DisplayObject> focus_;
  std::vector<KeyCapture> keyCaptures_;
  TextInputClient* client_ = nullptr;
  Lifetime typing_;
  bool isComposing_ = false;
};

}  // namespace zq
