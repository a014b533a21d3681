#include "extension/marker_text.hpp"

#include "core/text.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"

namespace zq {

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

  // Rows break where a plain text's rows would; the marks take no room.
  const auto advance = [this](char32_t c) {
    return stage().fonts().advance(options_.font, c) * options_.fontSize - 1;
  };
  double top = options_.top;
  bool isHighlighted = false;
  for (const std::string& line : split(options_.text, "\n")) {
    std::u32string paragraph = decodeUtf8(line);
    std::vector<bool> highlights;
    // A highlighted word stays on one row: はい か いい/え would read badly.
    std::vector<bool> kept;
    std::u32string plain;
    for (const char32_t code : paragraph) {
      if (code == '*') {
        isHighlighted = !isHighlighted;
      } else {
        plain.push_back(code);
        kept.push_back(isHighlighted && !highlights.empty() && highlights.back());
        highlights.push_back(isHighlighted);
      }
    }
    size_t index = 0;
    for (const std::u32string& row : wrapParagraph(plain, options_.width, advance, kept)) {
      double left = options_.left;
      for (const char32_t code : row) {
        Text& character =
            add<Text>(encodeUtf8({&code, 1}),
                      Text::Options{.fontSize = options_.fontSize,
                                    .color = highlights[index++] ? options_.color1 : WHITE,
                                    .font = options_.font,
                                    .anchorX = 0});
        character.moveTo({left, top});
        character.isVisible = false;
        left += character.width() - 1;
        characters_.push_back(&character);
      }
      top += options_.fontSize + options_.lineMargin;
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
