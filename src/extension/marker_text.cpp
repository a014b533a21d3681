#include "extension/marker_text.hpp"

#include <memory>

#include "core/text.hpp"
#include "platform/display/stage.hpp"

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

  // Character by character: a character whose right edge passes the margin starts a new row,
  // unless it is one of the seven marks that close a phrase, which stay at the end of their row.
  // Our texts are broken beforehand so that no row starts with a full-width space; a text that
  // keeps its phrases is broken only here, so there a space stays on its row too, rather than
  // open the next one or send its whole phrase down.
  constexpr std::u32string_view STAYS_ON_ROW = U"。、？?！!♪";
  constexpr std::u32string_view ENDS_PHRASE = U"、。！？!?」』）)　♪";
  pen_ = {0, options_.top};
  bool isHighlighted = false;
  size_t rowStart = 0;
  // The first character after the last place in this row where it may break.
  size_t opportunity = 0;
  const std::u32string codes = decodeUtf8(options_.text);
  for (size_t i = 0; i < codes.size(); ++i) {
    const char32_t code = codes[i];
    if (code == '\n') {
      startRow(rowStart = characters_.size());
      continue;
    }
    if (code == '*') {
      isHighlighted = !isHighlighted;
      continue;
    }
    if (code == U'\u200b') {
      opportunity = characters_.size();
      continue;
    }
    Text& character = add<Text>(encodeUtf8({&code, 1}),
                                Text::Options{.fontSize = options_.fontSize,
                                              .color = isHighlighted ? options_.color1 : WHITE,
                                              .font = options_.font,
                                              .anchorX = 0});
    const bool staysOnRow = STAYS_ON_ROW.find(code) != STAYS_ON_ROW.npos ||
                            (options_.keepsPhrases && code == U'\u3000');
    if (!staysOnRow && pen_.x + character.width() > options_.width) {
      const bool carries = options_.keepsPhrases && opportunity > rowStart;
      startRow(rowStart = carries ? opportunity : characters_.size());
    }
    character.moveTo(options_.left + pen_.x, pen_.y);
    character.isVisible = false;
    pen_.x += character.width() - 1;
    characters_.push_back(&character);
    // A sentence may open with ……, which never ends a phrase of its own.
    if (ENDS_PHRASE.find(code) != ENDS_PHRASE.npos && i + 1 < codes.size() &&
        (!neverStartsRow(codes[i + 1]) || codes[i + 1] == U'…')) {
      opportunity = characters_.size();
    }
  }
}

void MarkerText::startRow(size_t first) {
  pen_ = {0, pen_.y + options_.fontSize + options_.lineMargin};
  for (size_t i = first; i < characters_.size(); ++i) {
    characters_[i]->moveTo(options_.left + pen_.x, pen_.y);
    pen_.x += characters_[i]->width() - 1;
  }
}

void MarkerText::start() {
  // The i-th character shows i intervals after each start, so a start after a cancel shows again
  // the characters already out and reaches the rest at their own times.
  if (characters_.empty()) {
    return;
  }
  std::erase_if(typing_, [](const Timer& timer) { return !timer.isPending(); });
  auto ticks = std::make_shared<size_t>(0);
  typing_.push_back(scope().every(
      options_.interval, [this, ticks] { showUpTo(++*ticks); },
      static_cast<int>(characters_.size())));
}

void MarkerText::cancel() {
  for (Timer& timer : std::exchange(typing_, {})) {
    timer.cancel();
  }
}

void MarkerText::showUpTo(size_t count) {
  for (; shownCount_ < count; ++shownCount_) {
    characters_[shownCount_]->isVisible = true;
  }
  if (count == characters_.size()) {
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
