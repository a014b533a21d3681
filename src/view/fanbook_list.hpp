// The shelf of fanbooks.
#pragma once

#include "model/fanbook.hpp"
#include "view/common_popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

// A popup with a sideways shelf of fanbooks, which reports the chosen book or a wish for the
// tutorial through callbacks.
class ProductItemBag;

class FanbookList : public CommonPopup {
public:
  FanbookList(Ui& ui, Callback<const Fanbook&> onSelectFanbook, Callback<> onEarlyBonusTutorial);

  void show(const Fanbooks& fanbooks, const ProductItemBag& owned);
  void hide();

private:
  static constexpr double SHELF_WIDTH = 1000;
  // Four columns take 960 of the 1000; a fifth would need 1200 and makes the shelf scroll.
  static constexpr double COLUMN_WIDTH = 240;

  void explainHowToGet();
  std::string coverOf(const Fanbook& fanbook, bool isOwned) const;

  Callback<const Fanbook&> onSelectFanbook_;
  Callback<> onEarlyBonusTutorial_;
  HorizontalTableView& shelf_ =
      fg.add<HorizontalTableView>({.y = 15, .width = SHELF_WIDTH, .height = 430});
};

}  // namespace zq
