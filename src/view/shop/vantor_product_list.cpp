/*
 * Draws the passbook's products as rows with a picture, a description, a price and a buy button. A
 * tap on that button asks in a modal, and the answer ends in one of the two callbacks of the
 * request given to `show`: one to purchase, one for too few coins. No coins are spent here. The
 * rows are a snapshot, so `updateProducts` has to run again before a change in the passbook
 * becomes visible.
 */
#include "view/shop/vantor_product_list.hpp"

#include "view/modal.hpp"

namespace zq {
namespace {

/// A large pack shows three stepped copies of its picture, a medium one two.
void addThumbnail(View& place, const VantorProduct& product) {
  // The pack size is read from a character within the product's identifier. "大" is tested first
  // and wins if both occur.
  const auto names = [&](const char* size) {
    return product.productIdentifier.find(size) != std::string::npos;
  };
  const int copies = names("大") ? 3 : names("中") ? 2 : 1;
  for (int copy = 0; copy < copies; ++copy) {
    // Spreads the copies evenly around the origin. Three copies get steps -1, 0 and 1, so offsets
    // of (-26, -16), (0, 0) and (26, 16); two get -0.5 and 0.5; a single one stays at the centre.
    const double step = copy - (copies - 1) / 2.0;
    Image& picture = place.addFrame(atlas::COMMON, product.thumbnail, {step * 26, step * 16});
    // Brings a single picture to a height of 140 or 80, so one that is 160 high in a small row is
    // scaled by 0.5. The lower bound of 1 prevents a division by zero for a picture without
    // height. Stepped copies use fixed scales instead.
    const double alone = (product.isLarge ? 140 : 80) / std::max(picture.height(), 1.0);
    picture.setScale(copies == 3 ? 0.36 : copies == 2 ? 0.4 : alone);
  }
}

}  // namespace

VantorProductShop::VantorProductShop(Ui& ui, const CoinPassbook& passbook, View& popupParent)
    : View(ui), passbook_(passbook), tutorial_(popupParent.add<TutorialView>()) {}

void VantorProductShop::show(Request request) {
  request_ = std::move(request);
  isVisible = true;
  updateProducts();
  list_.scrollToPosition({});
  const auto& products = passbook_.vantorProducts();
  // An identifier that matches no product leaves the list at its top.
  if (const auto* wanted =
          findBy(products, &VantorProduct::productIdentifier, request_.productIdToScroll)) {
    // The distance from the start of the products is a zero-based index, while rows count from 1:
    // the third product gives 2 + 1 = 3. This relies on one row per product, in the same order.
    list_.scrollToIndex(static_cast<int>(wanted - products.data()) + 1, 10ms);
  }
}

void VantorProductShop::hide() {
  isVisible = false;
  // The tutorial is a child of `popupParent`, not of this view, so hiding the view alone would
  // leave it open.
  tutorial_.hide();
  list_.deleteAllRows();
}

void VantorProductShop::updateProducts() {
  list_.deleteAllRows();
  for (const VantorProduct& product : passbook_.vantorProducts()) {
    // Stands inside the loop so that the waiting text goes only once there is a product to show.
    // With an empty passbook the text is left as it is.
    loading_.isVisible = false;
    drawRow(list_.insertRow(product.isLarge ? 300 : 160), product);
  }
}

void VantorProductShop::drawRow(Row& row, const VantorProduct& product) {
  const double y = row.centerY;
  row.addPanel("3x3_story_popup.png", {row.centerX, y, row.size.width - 16, row.size.height - 8});
  addThumbnail(row.addGroup(115, y), product);
  row.addText(product.title, {.x = 220, .y = 38, .fontSize = 30, .maxWidth = 400, .anchorX = 0});
  row.add<LineShape>({.from = {220, 64}, .to = {620, 64}, .strokeWidth = 2, .color = colors::pink});
  row.addMarkedText({.text = product.description,
                     .left = 220,
                     .top = 90,
                     .fontSize = 20,
                     .width = 380,
                     .lineMargin = 6});
  if (!product.tutorialId.empty()) {
    row.addButton("3x3_bg1.png", {.x = 560,
                                  .y = row.size.height - 45,
                                  .width = 120,
                                  .height = 60,
                                  .label = tr("詳細"),
                                  .fontSize = 20,
                                  .onTap = [this, id = product.tutorialId] {
                                    tutorial_.show({.tutorialIds = {id}});
                                  }});
  }
  row.addFrame(atlas::COMMON, "icon_vantorcoin", {.x = 690, .y = y, .scale = 0.26});
  row.addText(std::to_string(product.price), {.x = 830, .y = y, .fontSize = 32, .anchorX = 1});

  // Only one-time products can sell out. Others stay on sale however often they were bought.
  const bool isSoldOut = product.isOneTime && passbook_.isPurchased(product.productIdentifier);
  Button& buy =
      row.addButton("3x3_btn_ok_pink.png", {.x = 950,
                                            .y = y,
                                            .width = 180,
                                            .height = 80,
                                            .label = tr(isSoldOut ? "購入済" : "購入"),
                                            .fontSize = 28,
                                            .onTap = [this, product] { confirm(product); }});
  buy.name = product.productIdentifier;
  buy.setEnabled(!isSoldOut);
}

// `product` is copied into the closures of the row and of the modal, so an answer does not depend
// on the passbook's list staying unchanged meanwhile.
void VantorProductShop::confirm(const VantorProduct& product) {
  // Decided once and captured, so that the answer leads where the message said it would, even if
  // the balance changes while the modal is open.
  const bool canPay = passbook_.hasEnoughCoins(product);
  const std::string message =
      canPay ? tr("%sを購入する確認", product.title) + "\n" + tr("消費コイン: %d 枚", product.price)
             : tr("必要コイン: %d 枚", product.price) + "\n" +
                   tr("所持コイン: %d 枚", passbook_.getBalance()) + "\n" +
                   tr("コインを購入しますか？");
  ui.modal.show(scope(), {.title = canPay ? "" : tr("コインが不足しています。"),
                          .message = message,
                          .buttonLabels = {tr("キャンセル"), tr("購入する")},
                          .buttonListener = [this, product, canPay](int button) {
                            if (button == 2) {
                              canPay ? request_.onTapPurchase(product) : request_.onCoinShortage();
                            }
                          }});
}

}  // namespace zq
