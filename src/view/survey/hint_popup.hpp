// The hints of the current step, which open from the top down.
#pragma once

#include "view/cm_popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class ProductItemBag;
class SurveyActor;
struct Hint;

/// A hint costs a video, unless the player has removed the ads.
class HintPopup : public CommonPopup {
public:
  HintPopup(Ui& ui, const ProductItemBag& itemBag);

  /// The actor must stay until the popup has been hidden.
  void show(SurveyActor& actor);

  Callback<> gotoShop;
  Callback<const Hint&> onHintOpened;

private:
  void renderRow(Row& row, const Hint& hint);
  void requestHint(const Hint& hint);
  void openHint(const Hint& hint);

  const ProductItemBag& itemBag_;
  SurveyActor* actor_ = nullptr;
  Text& title_ = fg.addText(tr("ヒント"), {.y = -270, .fontSize = 56});
  TableView& list_ = fg.add<TableView>({.y = -10, .width = 1000, .height = 420});
  CmPopup& cmPopup_ = add<CmPopup>({});
};

}  // namespace zq
