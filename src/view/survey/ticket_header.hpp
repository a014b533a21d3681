// A bar of the player's tickets, with a way to buy more.
#pragma once

#include "view/view.hpp"

namespace zq {

class TicketHeader : public View {
public:
  TicketHeader(Ui& ui, Callback<> onBuy);

  void set(int paid, int free);

private:
  TapFilter& bar_ = add<TapFilter>({.height = 80, .color = {0, 0.7}});
  Text& counts_ = addText("", {.x = 400, .fontSize = 26, .anchorX = 1});
};

}  // namespace zq
