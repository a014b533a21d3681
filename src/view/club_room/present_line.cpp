/*
 * Plays a line page by page beside one character. setLine starts at page 1, and a tap or a key
 * moves on until no page is left, when onComplete_ runs.
 */
#include "view/club_room/present_line.hpp"

#include "extension/key_stack.hpp"
#include "model/character.hpp"
#include "model/line.hpp"

namespace zq {

PresentLineView::PresentLineView(Ui& ui) : View(ui) {
  isVisible = false;
}

void PresentLineView::setHyojo(const std::optional<std::string>& expression) {
  figure_.setExpression(expression.value_or(Character::DEFAULT_ANIMATION));
}

void PresentLineView::setLine(const Line& line, Callback<> onComplete) {
  line_ = &line;
  nextPageIndex_ = 1;
  onComplete_ = std::move(onComplete);
  showNextPage();
}

void PresentLineView::show() {
  isVisible = true;
  // Dropping the earlier listener first keeps a second show from handling each key twice.
  shown_.cancel();
  ui.keys.addKeyEventListener(shown_, [this](const KeyEvent& key) { return onKey(key); });
}

void PresentLineView::hide() {
  // Without a line, taps and keys do nothing.
  line_ = nullptr;
  speech_.hide();
  figure_.hide();
  shown_.cancel();
  isVisible = false;
}

bool PresentLineView::onKey(const KeyEvent& key) {
  if (line_ && key.isPressOf("enter")) {
    advance();
  } else if (line_ && key.isPressOf("escape")) {
    // Escape skips the typing check in advance and goes straight to the next page.
    showNextPage();
  } else {
    return false;
  }
  return true;
}

void PresentLineView::advance() {
  // While text is still being typed, the first call completes it and the next one turns the page.
  if (line_ && !speech_.finishTyping()) {
    showNextPage();
  }
}

// Needs a line to be set, as it reads line_ unchecked.
void PresentLineView::showNextPage() {
  const Page* page = line_->hasPageAt(nextPageIndex_);
  if (!page) {
    onComplete_.callOnce();
    return;
  }
  const Character* chara = figure_.chara();
  // A page with a talkCharaId takes the name of the figure shown, not one looked up by that id.
  speech_.say(page->talkCharaId && chara ? chara->name : page->name.value_or(""), *page);
  setHyojo(page->center.animation);
  ++nextPageIndex_;
}

}  // namespace zq
