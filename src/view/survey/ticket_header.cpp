/*
 * Shows the ticket counts, zero until set() is called.
 */
#include "view/survey/ticket_header.hpp"

#include "view/button.hpp"

namespace zq {

TicketHeader::TicketHeader(Ui& ui, Callback<> onBuy) : View(ui) {
  // Half the bar's height of 80, so it touches the top edge.
  y = -CONTENT_HEIGHT / 2 + 40;
  addButton("3x3_btn_ok_pink.png", {.x = 520, .height = 60, .label = tr("購入"), .onTap = onBuy});
  set(0, 0);
}

void TicketHeader::set(int paid, int free) {
  counts_.setText(fill("チケット（有料: %d枚  無料: %d枚）", paid, free));
}

}  // namespace zq
