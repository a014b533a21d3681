/*
 * Offers the backgrounds as a row of columns and reports the choice only when it is confirmed.
 * `show` copies the callbacks and builds the columns; a tap merely moves the selection, and the
 * confirm button passes on the selected id. Both buttons end in `hide`, so `onHidden_` runs after
 * a cancel as well.
 */
#include "view/club_room/bg_select_popup.hpp"

#include "model/item_bag.hpp"

namespace zq {

BgSelectPopup::BgSelectPopup(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("部室背景の選択"),
                       .hideClose = true,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addText(tr("背景をタップして選んでください"), {.y = -190, .fontSize = 26});
  fg.addButton("3x3_btn_cancel.png", {.x = -130,
                                      .y = 170,
                                      .width = 140,
                                      .label = tr("キャンセル"),
                                      .fontSize = 20,
                                      .onTap = [this] { hide(); }});
  const auto decide = [this] {
    // The choice is reported before the popup starts to hide, so `onTapDecide_` comes ahead of
    // `onHidden_`.
    onTapDecide_(selectedBgId_);
    hide();
  };
  fg.addButton("3x3_btn_ok_pink.png",
               {.x = 100, .y = 170, .width = 220, .label = "これで設定する", .onTap = decide});
}

void BgSelectPopup::show(const Request& request) {
  onTapDecide_ = request.onTapDecide;
  onHidden_ = request.onHidden;
  removeColumns();
  for (const Bg* background : request.bgs) {
    addColumn(*background, request.itemBag);
  }
  // Marks columns that already exist, so it has to follow the loop.
  select(request.selectedBgId);
  list_.scrollToPosition({});
  Popup::show();
}

void BgSelectPopup::hide() {
  Popup::hide({.onComplete = [this] {
    // The columns last until the fade is over, then go before the caller hears of it.
    removeColumns();
    onHidden_();
  }});
}

void BgSelectPopup::addColumn(const Bg& background, const ItemBag& itemBag) {
  Row& column = list_.insertCol(430);
  // A background owned from the start shows a fixed text, without a count from the bag.
  const std::string owned = background.ownedFirst
                                ? tr("初期所持")
                                : tr("所持数：%d", itemBag.bgBag.howManyNumber(background.bgId));
  NineSlice& frame =
      column.addPanel("3x3_selecting_frame_blue.png", {column.centerX, 133, 420, 210});
  column.addImage(background.imagePath(), {column.centerX, 133, 390, 180});
  Text& caption = column.addText(tr("%s（%s）", background.name, owned),
                                 {.x = column.centerX, .y = 15, .fontSize = 22});
  // The id is copied into the handler, which therefore needs neither `background` nor the request.
  column.setOnTap([this, bgId = background.bgId] { select(bgId); });
  columns_.push_back({background.bgId, frame, caption});
}

void BgSelectPopup::select(const std::string& bgId) {
  // An id that matches no column leaves all frames hidden, yet it is still what the confirm button
  // reports.
  selectedBgId_ = bgId;
  for (const Column& column : columns_) {
    column.frame.isVisible = column.bgId == bgId;
    column.caption.setFillColor(column.bgId == bgId ? colors::neonGreen : WHITE);
  }
}

void BgSelectPopup::removeColumns() {
  // The records refer to views inside the columns, so they are dropped first.
  columns_.clear();
  list_.deleteAllCols();
}

}  // namespace zq
