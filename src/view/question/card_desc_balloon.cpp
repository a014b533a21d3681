/*
 * Shows the question of a card in a balloon whose tail points at the card's slot. The serial and
 * the slot together tell whether a request is new; if so, a whole new balloon is built while the
 * old one goes. `balloon_` and `tail_` are moved to the new one at once, so the old one's handler
 * keeps its own handle.
 */
#include "view/question/card_desc_balloon.hpp"

#include "model/question/card.hpp"
#include "view/button.hpp"
#include "view/question/card_colors.hpp"
#include "view/question/card_list.hpp"

namespace zq {

void CardDescBalloon::show(const Card& card, int slot, Callback<> onTapAsk) {
  if (balloon_ && serial_ == card.serial && slot_ == slot) {
    return;
  }
  if (balloon_) {
    // The old balloon stays for 200ms, longer than the new body needs to fade in, so no gap shows
    // between them.
    tail_->animate(
        {.alpha = 0, .time = 50ms, .delay = 150ms, .onComplete = [old = balloon_]() mutable {
           old.remove();
         }});
  }
  serial_ = card.serial;
  slot_ = slot;
  const LevelColors colors = colorsOfLevel(card.level);
  balloon_ = addGroup(CardList::STRIP_CENTER.x, -45);
  // Slot 3 is the middle of the page, so slot 1 puts the tail at -200 and slot 5 at 200.
  tail_ = balloon_->addFrame(
      atlas::COMMON, "balloon_special_tail",
      {.x = (slot - 3) * CardList::CARD_WIDTH, .y = 64, .alpha = 0, .color = colors.card});
  View& body = balloon_->addGroup();
  body.addFrame(atlas::COMMON, "balloon_special", {.color = colors.balloon}).swallowInput();
  body.addText(card.question, {.x = -300, .fontSize = 24, .width = 420, .anchorX = 0});
  // A balloon that is fading out can still be tapped; the comparison lets just the current one
  // ask.
  const auto ask = [this, onTapAsk, own = balloon_] {
    if (own.get() == balloon_.get()) {
      onTapAsk();
    }
  };
  body.addButton("3x3_btn_ok_pink.png",
                 {.x = 222, .width = 160, .height = 60, .label = tr("質問する！"), .onTap = ask});
  body.alpha = 0;
  body.animate({.alpha = 1, .time = 50ms});
  tail_->animate({.alpha = 1, .time = 150ms});
}

void CardDescBalloon::hide() {
  // Emptying `balloon_` before the fade lets show() build a new balloon for the same card right
  // away, and makes a second hide() do nothing.
  if (Weak<View> old = std::exchange(balloon_, {})) {
    tail_->animate({.alpha = 0, .time = 100ms});
    old->animate({.alpha = 0, .time = 200ms, .onComplete = [old]() mutable { old.remove(); }});
  }
}

void CardDescBalloon::hideUnlessOnFirstPage(const std::vector<Card>& hand) {
  // Slot 1 is hand[0]. The range is tested before the lookup, because `slot_` is 0 until the first
  // show() and the hand may have become shorter.
  if (slot_ < 1 || slot_ > static_cast<int>(hand.size()) || hand[slot_ - 1].serial != serial_) {
    hide();
  }
}

}  // namespace zq
