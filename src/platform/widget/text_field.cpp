/*
 * Edits one line kept as UTF-32, so that the caret and the length limit count code points, and
 * converts it to UTF-8 for the outside. While the field has the keyboard, `editing_` holds what
 * must end with it: the number pad, the listener for touches elsewhere and the blink timer. Typed
 * text, conversions and keys change `text_`, `composition_` or `caretIndex_`, and `refresh` lays
 * out the label, underline and caret from these.
 */
#include "platform/widget/text_field.hpp"

#include "core/text.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"
#include "platform/widget/number_pad.hpp"

namespace zq {
namespace {

constexpr double PADDING = 10;
constexpr Color INK{0.1};
constexpr Color ACCENT = Color::rgb(40, 150, 240);

/// Full-width letters and digits as their half-width forms.
char32_t halfWidth(char32_t c) {
  // The full-width forms follow the order of ASCII from "!" to "~", so one shift serves them all:
  // "Ａ" becomes "A" and "５" becomes "5".
  return c >= U'！' && c <= U'～' ? c - U'！' + U'!' : c;
}

bool isWordCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         c == U'_';
}

/// Digits fill the field's height, as a phone's number field draws them; a line of words is
/// smaller, so that a field holds a name of twenty characters.
double fontSizeFor(const TextField::Options& options) {
  const bool isNumeric = options.accepts == TextField::Accepts::digits ||
                         options.accepts == TextField::Accepts::number;
  // A field 50 high gets a font size of 37.5 for numbers and 28 for words.
  return options.height * (isNumeric ? 0.75 : 0.56);
}

}  // namespace

// Members are initialized in the order of their declaration, so `fontSize_` must stay declared
// before the texts and shapes that read it. `line_` is a group within a group: the outer one
// carries the clip and stays still while the inner one slides.
TextField::TextField(Stage& stage, const Options& options)
    : Group(stage),
      options_(options),
      fontSize_(fontSizeFor(options)),
      frame_(add<Rect>(
          {.width = options.width, .height = options.height, .cornerRadius = 6, .strokeWidth = 3})),
      placeholder_(
          add<Text>(options.placeholder, Text::Options{.x = PADDING - options.width / 2,
                                                       .fontSize = fontSize_,
                                                       .maxWidth = options.width - 2 * PADDING,
                                                       .color = 0.6,
                                                       .font = Font::system,
                                                       .anchorX = 0})),
      line_(add<Group>().add<Group>()),
      label_(line_.add<Text>(
          "",
          Text::Options{.fontSize = fontSize_, .color = INK, .font = Font::system, .anchorX = 0})),
      underline_(line_.add<Rect>({.y = fontSize_ * 0.6, .height = 2, .color = INK, .anchorX = 0})),
      caret_(line_.add<Rect>({.width = 2, .height = fontSize_ * 1.1, .color = ACCENT})) {
  name = "text_field";
  moveTo(options.x, options.y);
  line_.parent()->clip = anchored({options.width - PADDING, options.height});
  swallowInput();
  touchListener = [this](const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
      // The caret is placed first because `focus` ends in `refresh`, which draws it there even if
      // the field already had the keyboard.
      placeCaretAt(touch.position);
      focus();
    }
    return true;
  };
  setText(options.text);
}

// Leaves out single characters and keeps the rest: "１２a" gives "12" in a field of digits. The
// result may be empty.
std::u32string TextField::keepAllowed(std::u32string_view typed) const {
  std::u32string kept;
  for (char32_t c : typed) {
    if (options_.accepts != Accepts::any) {
      c = halfWidth(c);
    }
    const bool isDigit = c >= U'0' && c <= U'9';
    bool isTaken = false;
    switch (options_.accepts) {
      case Accepts::digits:
        isTaken = isDigit;
        break;
      case Accepts::number:
        isTaken = isDigit || std::u32string_view(U"+-.eE").find(c) != std::u32string_view::npos;
        break;
      case Accepts::word:
        isTaken = isWordCharacter(c);
        break;
      case Accepts::any:
        isTaken = c >= U' ' && c != 0x7F && stage().fonts().has(Font::system, c);
        break;
    }
    if (isTaken) {
      kept += c;
    }
  }
  return kept;
}

std::string TextField::text() const {
  return encodeUtf8(text_);
}

void TextField::setText(std::string_view text) {
  text_ = decodeUtf8(text);
  caretIndex_ = text_.size();
  refresh();
}

void TextField::focus() {
  if (!hasFocus()) {
    // The former field has to finish first, so that its pad is gone and its `ended` is out before
    // this one takes the keyboard.
    blurAny(stage());
    stage().input().beginTextInput(editing_, *this);
    if (options_.accepts == Accepts::digits || options_.accepts == Accepts::number) {
      // A phone brings up its number keys; a player with a mouse alone needs them as much.
      Weak<NumberPad> pad = stage().root().add<NumberPad>(*this);
      pad_ = pad;
      // The pad is a child of the root, not of this field, so the end of the editing has to remove
      // it.
      editing_.onCancel([pad]() mutable { pad.remove(); });
    }
    stage().input().touched.connect(editing_, [this](const Touch& touch) {
      // The pad may lie outside the field, yet a touch on its keys must not end the editing.
      const bool isOnPad = pad_ && pad_->contentBounds().contains(touch.position);
      if (touch.phase == Touch::Phase::began && !contentBounds().contains(touch.position) &&
          !isOnPad) {
        blur();
      }
    });
    editing_.every(530ms, [this] { blink(); });
  }
  refresh();
}

void TextField::blur() {
  if (hasFocus()) {
    // Ending the scope gives up the keyboard, and `refresh` then draws the field without it. An
    // unfinished conversion is dropped. `ended` comes last, so its listeners find all this done.
    editing_.cancel();
    composition_.clear();
    refresh();
    ended.emit(text());
  }
}

bool TextField::hasFocus() const {
  return stage().input().textInputClient() == this;
}

void TextField::blurAny(Stage& stage) {
  // The cast gives null when there is no client or it is not a text field, and nothing happens
  // then.
  if (auto* field = dynamic_cast<TextField*>(stage.input().textInputClient())) {
    field->blur();
  }
}

void TextField::insertText(const std::string& text) {
  // `setText` does not apply the limit, so the text may already exceed it; `min` makes the room 0
  // then, where the unsigned difference would wrap round.
  const size_t room = options_.maxLength - std::min(options_.maxLength, text_.size());
  // Filtering comes before cutting, so refused characters use up no room: with room for 2, "a1b2"
  // still adds "12" to a field of digits.
  const std::u32string added = keepAllowed(decodeUtf8(text)).substr(0, room);
  if (!added.empty()) {
    text_.insert(caretIndex_, added);
    caretIndex_ += added.size();
    refresh();
    edited.emit(this->text());
  }
}

void TextField::setComposition(const std::string& text) {
  // Only what the field would take is shown of a conversion.
  composition_ = keepAllowed(decodeUtf8(text));
  refresh();
}

// A false result lets the key go on to the key listeners. That happens for Escape with
// `passesEscape` only; a key without a use here is still taken.
bool TextField::editKey(const KeyEvent& key) {
  const std::string& keyName = key.keyName;
  if (keyName == "enter") {
    submitted.emit(text());
    blur();
  } else if (keyName == "escape") {
    blur();
    return !options_.passesEscape;
  } else if (keyName == "back" && caretIndex_ > 0) {
    // In "abc" with the caret at 2, the caret goes to 1 and "b" is erased.
    erase(--caretIndex_);
  } else if (keyName == "delete" && caretIndex_ < text_.size()) {
    erase(caretIndex_);
  } else if (keyName == "left" && caretIndex_ > 0) {
    --caretIndex_;
  } else if (keyName == "right" && caretIndex_ < text_.size()) {
    ++caretIndex_;
  } else if (keyName == "home" || keyName == "end") {
    caretIndex_ = keyName == "home" ? 0 : text_.size();
  }
  refresh();
  return true;
}

std::u32string TextField::shownText() const {
  // One dot stands for one character, so `caretIndex_` fits the dots as well.
  std::u32string shown = options_.isSecure ? std::u32string(text_.size(), U'•') : text_;
  return shown.insert(caretIndex_, composition_);
}

double TextField::offsetOf(size_t index) const {
  double offset = 0;
  for (const char32_t c : shownText().substr(0, index)) {
    offset += stage().fonts().advance(Font::system, c) * fontSize_;
  }
  return offset;
}

void TextField::placeCaretAt(Vec2 point) {
  const double wanted = line_.contentToLocal(point).x;
  size_t index = 0;
  // The caret goes to the nearer side of a character. With characters 20 wide, a touch at 29 gives
  // index 1 and one at 31 gives index 2.
  while (index < text_.size() && (offsetOf(index) + offsetOf(index + 1)) / 2 < wanted) {
    ++index;
  }
  caretIndex_ = index;
}

void TextField::erase(size_t index) {
  text_.erase(index, 1);
  edited.emit(text());
}

void TextField::blink() {
  caret_.isVisible = !caret_.isVisible;
  // The blink timer also watches whether the field is still shown, so a hidden one gives up the
  // keyboard at the next blink.
  if (!isOnScreen()) {
    blur();
  }
}

void TextField::refresh() {
  const std::u32string shown = shownText();
  label_.setText(encodeUtf8(shown));
  placeholder_.isVisible = shown.empty();
  frame_.strokeColor = hasFocus() ? ACCENT : Color(0.7);
  caret_.isVisible = hasFocus();
  // With the caret at 2 and a conversion of 3 characters, the underline runs from offset 2 to
  // offset 5, where the caret is drawn.
  caret_.x = offsetOf(caretIndex_ + composition_.size());
  underline_.x = offsetOf(caretIndex_);
  underline_.size.width = caret_.x - underline_.x;

  const double half = options_.width / 2 - PADDING;
  const double length = offsetOf(shown.size());
  if (length <= 2 * half) {
    line_.x = -half;
  } else {
    // The first clamp brings the caret into view, the second leaves no gap at either end of the
    // text. With `half` 140, a length of 400 and the caret at the end, the line moves from -140 to
    // -260, and its end lies at 140.
    line_.x = std::clamp(line_.x, -half - caret_.x, half - caret_.x);
    line_.x = std::clamp(line_.x, half - length, -half);
  }
}

}  // namespace zq
