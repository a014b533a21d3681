/*
 * Fills a scrolling shelf with one column per fanbook and tells owned books from locked ones. show
 * rebuilds the shelf before opening the popup, and hide empties it. A tap on an owned cover hands
 * the book to the selection callback; a tap on a locked one asks whether to open the bonus
 * tutorial.
 */
#include "view/fanbook_list.hpp"

#include "core/lists.hpp"
#include "model/product_item_bag.hpp"
#include "util/image_sheet.hpp"
#include "view/modal.hpp"

namespace zq {

FanbookList::FanbookList(Ui& ui, Callback<const Fanbook&> onSelectFanbook,
                         Callback<> onEarlyBonusTutorial)
    : CommonPopup(ui, {.panelWidth = 1080,
                       .panelHeight = 500,
                       .panelY = -10,
                       .hideClose = true,
                       .bgColor = TRANSPARENT}),
      onSelectFanbook_(std::move(onSelectFanbook)),
      onEarlyBonusTutorial_(std::move(onEarlyBonusTutorial)) {
  bg.addImage("image/bg/main_living.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  fg.addText(tr("ファンブック一覧"), {.y = -220, .fontSize = 28});
}

void FanbookList::show(const Fanbooks& fanbooks, const ProductItemBag& owned) {
  shelf_.deleteAllCols();
  // Four fit; a longer shelf scrolls, or the books past the fourth could never be opened.
  shelf_.setIsLocked(sizeOf(fanbooks.data) * COLUMN_WIDTH <= SHELF_WIDTH);
  for (const Fanbook& fanbook : fanbooks.data) {
    const bool isOwned = owned.hasItem(fanbook.itemId);
    Row& column = shelf_.insertCol(COLUMN_WIDTH);
    Image& cover = column.addFrame(atlas::FANBOOK, coverOf(fanbook, isOwned),
                                   {.x = column.centerX, .y = 185, .scale = 0.85});
    column.addText(
        fanbook.name,
        {.x = column.centerX, .y = 394, .fontSize = 17, .width = 160, .align = Align::center});
    if (isOwned) {
      // The handler holds a copy of the book, so the list given to show need not outlive the call.
      cover.setOnTap([this, fanbook] { onSelectFanbook_(fanbook); });
    } else {
      column.tint = 0.6;
      column.addFrame(atlas::COMMON, "icon_lock", {.x = column.centerX, .y = 185, .scale = 1.5});
      // A locked cover still answers taps, but with the explanation instead of the book.
      cover.setOnTap([this] { explainHowToGet(); });
    }
  }
  Popup::show();
}

/// A book not owned shows its cover in grey, where the atlas has a grey copy of it.
std::string FanbookList::coverOf(const Fanbook& fanbook, bool isOwned) const {
  // Without a "_locked" frame the normal cover is used, and the column's tint and the lock icon
  // still mark the book as locked.
  const std::string locked = fanbook.thumbnail + "_locked";
  return !isOwned && ui.sheets.hasFrame(atlas::FANBOOK, locked) ? locked : fanbook.thumbnail;
}

void FanbookList::hide() {
  shelf_.deleteAllCols();
  Popup::hide();
}

void FanbookList::explainHowToGet() {
  ui.modal.show(shown_, {.message = tr("早期ボーナスファンブック未取得"),
                         .buttonLabels = {tr("閉じる"), tr("詳細")},
                         .buttonListener = [this](int button) {
                           // Buttons count from 1, so 2 is the second label, the one for details.
                           // The other answer does nothing.
                           if (button == 2) {
                             onEarlyBonusTutorial_();
                           }
                         }});
}

}  // namespace zq
