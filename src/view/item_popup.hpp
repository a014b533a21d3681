// One piece of evidence in detail.
#pragma once

#include "view/popup.hpp"

namespace zq {

class ScrollView;
struct Item;

class ItemPopup : public View {
public:
  explicit ItemPopup(Ui& ui);

  void show(const Item& item, Callback<> onHidden = {});
  void hide();

private:
  View& panel_ = addGroup();
  Text& name_ = addText("", {.x = 300, .y = -295, .fontSize = 34, .maxWidth = 440});
  View& picture_ = addGroup(300, -145);
  ScrollView& scroll_;
  Text& description_;
  Callback<> onHidden_;
};

/// An item's picture, scaled evenly to a width.
Image& addItemPicture(View& parent, const Item& item, Vec2 position, double width);

}  // namespace zq
