#include "extension/marker_text.hpp"

#include "core/text.hpp"

namespace zq {
namespace {

/// These stay at the end of their row, even past the margin.
constexpr std::u32string_view HANGING = U"。、？?！!♪";

}  // namespace

MarkerText::MarkerText(Stage& stage, const Options& options) : Group(stage), options_(options) {
  setText(options.text);
}

void MarkerText::setText(std::string text, Callback<> onComplete) {
  cancel();
  for (Text* character : std::exchange(characters_, {})) {
    character->removeSelf();
  }
  options_.text = std::move(text);
  onComplete_ = std::move(onComplete);
  shownCount_ = 0;

  Vec2 pen{options_.left, options_.top};
  const auto newRow = [&] {
    pen = {options_.left, pen.y + options_.fontSize + options_.lineMargin};
  };
  bool isHighlighted = false;
  for (const char32_t code : decodeUtf8(options_.text)) {
    if (code == '\n') {
      newRow();
    } else if (code == '*') {
      isHighlighted = !isHighlighted;
    } else {
      Text& character = add<Text>(encodeUtf8({&code, 1}),
                                  Text::Options{.fontSize = options_.fontSize,
                                                .color = isHighlighted ? options_.color1 : WHITE,
                                                .font = options_.font,
                                                .anchorX = 0});
      if (pen.x + character.width() - options_.left > options_.width &&
          HANGING.find(code) == HANGING.npos) {
        newRow();
      }
      character.moveTo(pen);
      character.isVisible = false;
      pen.x += character.width() - 1;
      characters_.push_back(&character);
    }
  }
}

void MarkerText::start() {
  cancel();
  if (!isAllShown()) {
    typing_ = scope().every(options_.interval, [this] { showNext(); });
  }
}

void MarkerText::showNext() {
  characters_[shownCount_++]->isVisible = true;
  if (isAllShown()) {
    showAll();
  }
}

void MarkerText::showAll() {
  cancel();
  for (; !isAllShown(); ++shownCount_) {
    characters_[shownCount_]->isVisible = true;
  }
  onComplete_.callOnce();
}

}  // namespace zq
