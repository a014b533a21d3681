// The list of the product shop.
#pragma once

#include "model/coin_passbook.hpp"
#include "view/tutorial.hpp"

namespace zq {

/// Asks before each purchase, and leaves the buying to its owner.
class VantorProductShop : public View {
public:
  struct Request {
    std::string productIdToScroll;
    Callback<const VantorProduct&> onTapPurchase;
    Callback<> onCoinShortage;
  };

  /// The tutorial of a product opens in `popupParent`.
  VantorProductShop(Ui& ui, const CoinPassbook& passbook, View& popupParent);

  void show(Request request);
  void hide();
  /// Rebuilds every row from the passbook's products.
  void updateProducts();

private:
  void drawRow(Row& row, const VantorProduct& product);
  void confirm(const VantorProduct& product);

  const CoinPassbook& passbook_;
  TutorialView& tutorial_;
  Request request_;

  Image& background_ =
      addImage("image/bg/main_living.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  NineSlice& panel_ = addPanel(NEON_PANEL, {.y = -12, .width = 1140, .height = 530});
  TableView& list_ =
      add<TableView>({.y = -12, .width = 1080, .height = 484, .hideScrollBar = false});
  Text& loading_ =
      addText("商品を読み込んでいます。しばらくお待ち下さい....", {.y = -5, .fontSize = 26});
};

}  // namespace zq
