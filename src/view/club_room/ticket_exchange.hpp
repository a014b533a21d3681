// The counter at which spare costumes are traded for presents.
#pragma once

#include <set>

#include "model/costume.hpp"
#include "view/club_room/detail_popup.hpp"

namespace zq {

struct Character;
struct Present;

class TicketExchange : public DetailPopup {
public:
  /// A costume that can be given up, and what one copy is worth.
  struct Offer {
    const Costume* costume;
    const Character* chara;
    const Present* present;
  };

  struct Actions {
    /// Gets the ticked costumes; it exchanges one copy of each, then calls `reload`.
    Callback<const Costumes::List&> onTapConvert;
    Callback<> onHidden;
  };

  TicketExchange(Ui& ui, Actions actions);

  void show(std::vector<Offer> offers);
  /// Lists other offers under the same tab.
  void reload(std::vector<Offer> offers);

private:
  Button& addConvertButton(std::string_view sheet, Color color, Callback<> onTap);
  void fillList();
  void drawRow(Row& row, const Offer& offer);
  void updateConvertButton();
  void confirm();
  void convert();
  void showResult(const std::vector<Offer>& taken);

  Actions actions_;
  std::vector<Offer> offers_;
  std::set<std::string> selection_;
  std::optional<CostumeType> filter_;
  TableView& list_ = fg.add<TableView>({.y = -20, .width = 990, .height = 390});
  Text& emptyText_ = fg.addText(tr("所持品はありません"), {.y = -30, .fontSize = 30});
  Button& activeButton_;
  Button& lockedButton_;
};

}  // namespace zq
