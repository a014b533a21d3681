// The balloon that shows a card's question and offers to ask it.
#pragma once

#include "view/view.hpp"

namespace zq {

struct Card;

class CardDescBalloon : public View {
public:
  using View::View;

  /// Points at a slot of the hand, counted from 1.
  void show(const Card& card, int slot, Callback<> onTapAsk);
  void hide();
  /// Hides it unless it points at its card on the first page of this hand.
  void hideUnlessOnFirstPage(const std::vector<Card>& hand);

private:
  Weak<View> balloon_;
  Weak<Image> tail_;
  int serial_ = 0;
  int slot_ = 0;
};

}  // namespace zq
