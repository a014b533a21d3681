// The list of the cards owned on the maker's account platform.
#pragma once

#include "model/user.hpp"
#include "view/titled_popup.hpp"

namespace zq {

// Rows hold finished text, not the cards themselves, so the list passed to show may go afterwards,
// and a changed count needs another show.
class OwnedCardList : public TitledPopup {
public:
  explicit OwnedCardList(Ui& ui) : TitledPopup(ui, {.title = "所持カード一覧"}) {
    onTapClose = [this] { hide(); };
  }

  void show(const std::vector<OwnedCard>& cards) {
    // Removes the rows of the previous showing, which the new ones would otherwise follow.
    tableView.deleteAllRows();
    none_.isVisible = cards.empty();
    for (const OwnedCard& card : cards) {
      Row& row = tableView.insertRow(100);
      row.addText(fmt::format("{}({}枚)", card.title, card.num), {row.centerX, row.centerY, 28});
    }
    Popup::show();
  }

private:
  Text& none_ = fg.addText(tr("カードを所持していません。"), {.fontSize = 28});
};

}  // namespace zq
