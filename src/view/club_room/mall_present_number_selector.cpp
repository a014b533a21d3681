/*
 * Builds the popup for buying one kind of souvenir, and the panel that shows the offer. show fills
 * the popup from a request and gives the dropdown its highest count. The dropdown's listener
 * rewrites the total, and buy hands the chosen count to the callback kept from the request. No
 * money is taken here, and buying does not close the popup by itself.
 */
#include "view/club_room/mall_present_number_selector.hpp"

#include "model/club_room/present.hpp"
#include "view/club_room/count_dropdown.hpp"
#include "view/modal.hpp"

namespace zq {

// Positions count from the parent's origin, so a caller moves the whole offer by placing the
// parent. Only the panel follows the height; the icon, 92 high, and the texts keep their places.
void drawPresentOffer(View& parent, const Present& present, std::string ownedText, double height) {
  parent.addPanel("3x3_story_popup.png", {.width = 1020, .height = height});
  parent.addFrame(atlas::PRESENT_ICON, present.image, {-420, 0, 92, 92});
  parent.addText(present.name, {.x = -350, .y = -18, .fontSize = 28, .anchorX = 0});
  parent.addText(std::move(ownedText),
                 {.x = -350, .y = 22, .fontSize = 20, .color = 0.8, .anchorX = 0});
  parent.addText(parent.tr("1個"), {.x = 20, .fontSize = 24});
  parent.add<Rect>({.x = 150, .width = 170, .height = 48, .color = {0, 0.6}, .cornerRadius = 24});
  parent.addFrame(atlas::COMMON, "icon_money", {95, 0, 44, 44});
  parent.addText(std::to_string(present.getPrice()), {.x = 170, .fontSize = 28});
}

PresentNumberSelector::PresentNumberSelector(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("購入確認"),
                       .panelHeight = 560,
                       .hideClose = true,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addText(tr("あなたの所持マネー"), {.x = 285, .y = -205, .fontSize = 24, .anchorX = 1});
  fg.addFrame(atlas::COMMON, "icon_money", {318, -205, 44, 44});
  fg.addText(tr("合計"), {.x = 285, .y = 80, .fontSize = 26, .anchorX = 1});
  fg.addFrame(atlas::COMMON, "icon_money", {318, 80, 44, 44});
  fg.addButton(
      "3x3_btn_cancel.png",
      {.x = -130, .y = 180, .width = 200, .label = tr("キャンセル"), .onTap = [this] { hide(); }});
  fg.addButton("3x3_btn_ok_pink.png",
               {.x = 130, .y = 180, .width = 200, .label = tr("購入"), .onTap = [this] { buy(); }});
  counts_ = &fg.add<CountDropdown>(Vec2{370, -60}, [this](int count) {
    total_.setText(std::to_string(Presents::PRICE * count));
  });
}

void PresentNumberSelector::show(const Request& request) {
  onBuy_ = request.onBuy;
  money_.setText(std::to_string(request.money));
  total_.setText("0");
  // The group is reused by each showing, so the last souvenir's panel must go before the next is
  // drawn.
  offer_.removeChildren();
  drawPresentOffer(offer_, request.present, tr("所持数：%d", request.ownNumber), 210);
  // The remainder is dropped: 1000 money at a price of 300 gives 3, and less than one price gives
  // 0.
  counts_->setCounts(request.money / request.present.getPrice());
  Popup::show();
}

void PresentNumberSelector::hide() {
  counts_->close();
  // The dropdown's elements stay until the popup has gone, so that they don't vanish from a panel
  // still in view.
  Popup::hide({.onComplete = [this] { counts_->removeElements(); }});
}

void PresentNumberSelector::buy() {
  if (counts_->count() == 0) {
    ui.modal.show(scope(), {.message = tr("購入するお土産の個数を選択して下さい。"),
                            .buttonLabels = {tr("OK")}});
  } else {
    onBuy_(counts_->count());
  }
}

}  // namespace zq
