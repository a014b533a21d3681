/*
 * Lays items out on a fixed grid, opens the detail view for a tapped one, and keeps a rectangle ad
 * up while the popup is shown.
 */
#include "view/item_list_popup.hpp"

#include "model/product_item_bag.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {
namespace {

constexpr const char* AD_PLACEMENT = "item_list";
constexpr int COLUMNS = 4;
constexpr int CELLS = 16;

// Fills row by row. Place 5 is column 1 of row 1, so its centre is x = 245, y = -75.
Vec2 cellCenter(int place) {
  return {135 + place % COLUMNS * 110.0, -175 + place / COLUMNS * 100.0};
}

}  // namespace

ItemListPopup::ItemListPopup(Ui& ui, const ProductItemBag& itemBag)
    : CommonPopup(ui, {.panelWidth = 1260, .panelHeight = 600, .hideClose = true}),
      itemBag_(itemBag) {
  grid_.addText(tr("証拠一覧"), {.x = 300, .y = -280, .fontSize = 40, .color = colors::pink});
  for (int place = 0; place < CELLS; ++place) {
    grid_.addPanel("3x3_bg1.png", {cellCenter(place).x, cellCenter(place).y, 116, 116});
  }
}

void ItemListPopup::show(const std::vector<Item>& items, Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  pictures_.removeChildren();
  for (int place = 0; const Item& item : items) {
    // The handler copies the item, as the caller's list may be gone by the time of the tap.
    addItemPicture(pictures_, item, cellCenter(place++), 80).setOnTap([this, item] {
      detail_.show(item);
    });
  }
  marker_.isVisible = itemBag_.hasRemoveAdsItem();
  Popup::show({.onComplete = [this] {
    ui.ads.showRectangle(shown_, AD_PLACEMENT);
    // Bound to the `shown_` scope, so the ad goes when that scope is cancelled.
    shown_.onCancel([this] { ui.ads.hide(AD_PLACEMENT); });
  }});
}

void ItemListPopup::hide() {
  Popup::hide({.onComplete = [this] {
    pictures_.removeChildren();
    onHidden_.callOnce();
    marker_.isVisible = false;
  }});
}

}  // namespace zq
