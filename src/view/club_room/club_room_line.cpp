/*
 * Plays a conversation page by page between the two figures. A tap and the enter key both lead to
 * `advance`, which moves the conversation on or, when none is playing, asks the owner for one
 * through `onCharaTap_`. `set` supplies the callbacks and starts the key listening that `hide`
 * ends.
 */
#include "view/club_room/club_room_line.hpp"

#include "extension/key_stack.hpp"
#include "model/character.hpp"
#include "model/line.hpp"

namespace zq {

void ClubRoomLine::set(Callback<> onCharaTap, Callback<const Page&> onShowPage) {
  onCharaTap_ = std::move(onCharaTap);
  onShowPage_ = std::move(onShowPage);
  // A second call replaces the listener, so one key press is not heard twice.
  listening_.cancel();
  ui.keys.addKeyEventListener(listening_, [this](const KeyEvent& key) { return onKey(key); });
}

void ClubRoomLine::setCharas(const Character* left, const Character* right) {
  // Both leave first: the two may be exchanging sides.
  if (left && right) {
    left_.hide();
    right_.hide();
  }
  if (left) {
    left_.show(*left);
  }
  if (right) {
    right_.show(*right);
  }
}

void ClubRoomLine::setLine(const Line& line) {
  hideLine();
  line_ = &line;
  // Pages are asked for from 1: `advance` takes page 1 at once and leaves 2 for the next tap.
  nextPageIndex_ = 1;
  advance();
}

void ClubRoomLine::hideLine() {
  line_ = nullptr;
  speech_.hide();
}

void ClubRoomLine::hide() {
  left_.hide();
  right_.hide();
  listening_.cancel();
}

bool ClubRoomLine::onKey(const KeyEvent& key) {
  if (key.isPressOf("escape")) {
    onCharaTap_();
    return true;
  }
  if (!key.isPressOf("enter")) {
    return false;
  }
  // Read before `advance`, which may clear `line_`: the enter that closes the last page still
  // counts as handled.
  const bool wasPlaying = line_ != nullptr;
  advance();
  return wasPlaying;
}

// One step does one thing: complete the text being typed, else show the next page, else end the
// line and light both figures again.
void ClubRoomLine::advance() {
  if (!line_) {
    onCharaTap_();
  } else if (speech_.finishTyping()) {
    return;
  } else if (const Page* page = line_->hasPageAt(nextPageIndex_++)) {
    showPage(*page);
  } else {
    hideLine();
    left_.tint = right_.tint = WHITE;
  }
}

void ClubRoomLine::showPage(const Page& page) {
  onShowPage_(page);
  // The page's own name stands only when neither figure on stage is the talker.
  std::string speaker = page.name.value_or("");
  for (CharaFigure* figure : {&left_, &right_}) {
    const bool isTalker = figure->chara() && figure->chara()->charaId == page.talkCharaId;
    figure->tint = isTalker ? WHITE : Color(0.3);
    if (isTalker) {
      speaker = figure->chara()->name;
    }
  }
  left_.setExpression(page.left.animation);
  right_.setExpression(page.right.animation);
  speech_.say(speaker, page);
}

}  // namespace zq
