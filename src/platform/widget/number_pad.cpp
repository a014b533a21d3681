/*
 * Builds a four-row pad of keys that act on one text field, and keeps it at the bottom of the
 * visible area when the stage is resized. Digits insert themselves, back is passed on as a key
 * press, and done takes the focus from the field.
 */
#include "platform/widget/number_pad.hpp"

#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/native/system_look.hpp"
#include "platform/text/text.hpp"
#include "platform/widget/text_field.hpp"

namespace zq {
namespace {

constexpr double KEY_WIDTH = 180;
constexpr double KEY_HEIGHT = 54;
constexpr double GAP = 8;
constexpr Color TRAY = Color::rgb(208, 211, 220);
constexpr Color KEY = Color::rgb(252, 252, 254);
constexpr Color SIDE_KEY = Color::rgb(172, 177, 192);

}  // namespace

NumberPad::NumberPad(Stage& stage, TextField& field) : Group(stage), field_(field) {
  name = "number_pad";
  add<Rect>({.width = CONTENT_WIDTH * 2, .height = HEIGHT, .color = TRAY});
  // The tray takes input too, so a tap between keys does not reach what lies behind.
  swallowInput();
  for (int digit = 1; digit <= 9; ++digit) {
    addKey(std::to_string(digit), std::to_string(digit), digit - 1);
  }
  addKey("back", "←", 9);
  addKey("0", "0", 10);
  addKey("done", "完了", 11);
  dock();
  stage.resized.connect(scope(), [this] { dock(); });
}

void NumberPad::addKey(const std::string& key, const std::string& label, int index) {
  // Single-character names are the digits; "back" and "done" are longer.
  const bool isDigit = key.size() == 1;
  Group& button = add<Group>();
  button.name = "number_pad_" + key;
  // Index 0 lies at (-188, -93) and index 11 at (188, 93), so the grid is centred on the pad's
  // origin.
  button.moveTo((index % 3 - 1) * (KEY_WIDTH + GAP), (index / 3 - 1.5) * (KEY_HEIGHT + GAP));
  button.add<Rect>({.width = KEY_WIDTH,
                    .height = KEY_HEIGHT,
                    .color = isDigit ? KEY : SIDE_KEY,
                    .cornerRadius = 8});
  button.add<Text>(label, Text::Options{.fontSize = isDigit ? 30.0 : 24.0,
                                        .color = SYSTEM_INK,
                                        .font = isDigit ? Font::system : Font::display});
  button.swallowInput();
  button.setOnTap([this, key, isDigit] {
    if (isDigit) {
      field_.insertText(key);
    } else if (key == "back") {
      field_.editKey({.keyName = "back"});
    } else {
      field_.blur();
    }
  });
}

void NumberPad::dock() {
  const Box shown = stage().visibleArea();
  // The origin is the pad's middle, hence half the height.
  moveTo(shown.center().x, shown.y + shown.height - HEIGHT / 2);
}

}  // namespace zq
