// The grid of evidence that every part can open.
#pragma once

#include "model/item.hpp"
#include "view/common_popup.hpp"
#include "view/item_popup.hpp"

namespace zq {

class ProductItemBag;

/// The left half holds a rectangle ad, or the marker for those who have removed the ads.
class ItemListPopup : public CommonPopup {
public:
  ItemListPopup(Ui& ui, const ProductItemBag& itemBag);

  void show(const std::vector<Item>& items, Callback<> onHidden = {});
  void hide();

private:
  const ProductItemBag& itemBag_;
  Callback<> onHidden_;

  View& grid_ = fg.addGroup();
  View& pictures_ = fg.addGroup();
  /// Its own: the common one would also call `onTapClose`.
  Button& close_ = addCloseButton(fg, panel, {}, -290, [this] { hide(); });
  Image& marker_ = fg.addFrame(atlas::COMMON, "after_ad_removal_ja", {-300, -50});
  ItemPopup& detail_ = add<ItemPopup>();
};

}  // namespace zq
