/*
 * Gives a puzzle its evidence button, key handling and clean-up. A puzzle calls open() first and
 * adds its own pictures afterwards, since open() empties the shared puzzleArea_.
 */
#include "view/survey/puzzle_popup.hpp"

#include "config/settings.hpp"
#include "util/patcher/file_loader.hpp"
#include "view/survey/item_button.hpp"

namespace zq {

PuzzlePopup::PuzzlePopup(Ui& ui, const ProductItemBag& itemBag, const std::string& bgSheet,
                         Vec2 itemButtonAt)
    : CommonPopup(ui, {.panelWidth = 1100,
                       .panelHeight = 580,
                       .bgSheet = bgSheet,
                       .closeButtonX = 485,
                       .closeButtonY = -280}),
      itemList_(add<ItemListPopup>(itemBag)) {
  closeButton.onTap = [this] { hide(); };
  addItemButton(fg, itemButtonAt, [this] {
    setCovered(true);
    // Closing the list uncovers the puzzle only if the puzzle is itself still shown.
    itemList_.show(items_, [this] { setCovered(!isShown()); });
  });
}

void PuzzlePopup::open(std::vector<Item> items, Callback<> answerRight) {
  items_ = std::move(items);
  puzzleArea_.removeChildren();
  setCovered(false);
  Popup::show();
  listenToKeys([this, answerRight](const KeyEvent& key) {
    // Outside debug mode and the simulator, Enter does nothing here, though its press is consumed
    // like that of other keys.
    if (key.isPressOf("enter") && (ui.settings.isDebug || ui.settings.isSimulator)) {
      answerRight();
    } else if (key.isPressOf("escape")) {
      hide();
    }
    return key.isDown;
  });
}

void PuzzlePopup::hide() {
  setCovered(true);
  itemList_.hide();
  // The pictures go only when the closing is complete, so they do not vanish from a popup still in
  // view.
  Popup::hide({.onComplete = [this] { puzzleArea_.removeChildren(); }});
}

void PuzzlePopup::addPicture(const std::string& path, const Placement& placement) {
  if (!ui.files.fileExists(path)) {
    log::warn("数値入力の画像を読み込めませんでした", path);
    return;
  }
  puzzleArea_.addImage(path, placement);
}

}  // namespace zq
