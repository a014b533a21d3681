// One line of text that the player edits.
#pragma once

#include "core/lifetime.hpp"
#include "core/signal.hpp"
#include "platform/display/group.hpp"

namespace zq {

class NumberPad;
class Rect;
class Text;

/// It has the keyboard from a touch on it, or `focus`, until Enter, Escape, a touch elsewhere or
/// its being hidden. A field of digits or of a number brings up a number pad meanwhile.
class TextField : public Group, public TextInputClient {
public:
  enum class Accepts { any, digits, number, word };

  struct Options {
    double x = 0;
    double y = 0;
    double width = 300;
    double height = 50;
    std::string text;
    std::string placeholder;
    /// What it takes: any character that its font can draw, digits only, what a number is written
    /// with (digits, signs, a point and an exponent), or what an id or code is made of
    /// (half-width letters, digits and "_"). Full-width ones become plain.
    Accepts accepts = Accepts::any;
    /// Escape then also reaches the key listeners, once it has taken the keyboard away.
    bool passesEscape = false;
    /// Shows dots in place of the characters.
    bool isSecure = false;
    /// In characters.
    size_t maxLength = 256;
  };

  TextField(Stage& stage, const Options& options);

  std::string text() const;
  /// Announces nothing.
  void setText(std::string_view text);

  void focus();
  void blur();
  bool hasFocus() const;
  /// Takes the keyboard from whichever field has it.
  static void blurAny(Stage& stage);

  /// Each carries the text. Enter announces `submitted`, then `ended`.
  Signal<const std::string&> edited;
  Signal<const std::string&> submitted;
  Signal<const std::string&> ended;

  void insertText(const std::string& text) override;
  void setComposition(const std::string& text) override;
  bool editKey(const KeyEvent& key) override;
  Box inputArea() const override { return contentBounds(); }

private:
  std::u32string keepAllowed(std::u32string_view typed) const;
  std::u32string shownText() const;
  double offsetOf(size_t index) const;
  void placeCaretAt(Vec2 point);
  void erase(size_t index);
  void blink();
  void refresh();

  Options options_;
  double fontSize_;
  std::u32string text_;
  std::u32string composition_;
  size_t caretIndex_ = 0;
  Rect& frame_;
  Text& placeholder_;
  /// Slides to keep the caret in sight.
  Group& line_;
  Text& label_;
  Rect& underline_;
  Rect& caret_;
  Weak<NumberPad> pad_;
  Scope editing_ = scope().child();
};

}  // namespace zq
