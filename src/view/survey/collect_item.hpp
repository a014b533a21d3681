// Presents a piece of evidence that has just been found.
#pragma once

#include "view/button.hpp"

namespace zq {

struct Item;

class CollectItemPopup : public View {
public:
  explicit CollectItemPopup(Ui& ui);

  /// Completes when it is closed, which is the only way out and always counts as taking the item.
  void show(const Item& item, Callback<> onComplete);
  /// Closes it as its close button does.
  void hide();

private:
  void clear();

  TapFilter& filter_ = add<TapFilter>({.color = {0, 0.8}});
  NineSlice& panel_ =
      addPanel("3x3_bg1.png", {.y = -50, .width = 1105, .height = 540, .color = colors::pink});
  Text& title_ = addText(tr("証拠発見！"), {.y = -210, .fontSize = 50, .color = colors::pink});
  NineSlice& frame_ = addPanel("3x3_bg1.png", {-280, 0, 260, 260});
  Text& name_ = addText("", {.x = -106, .y = -90, .fontSize = 30, .maxWidth = 560, .anchorX = 0});
  NineSlice& underline_ = addPanel("line_neon_pink.png", {160, -60, 570, 90});
  Text& description_ =
      addText("", {.x = -106, .y = -40, .fontSize = 22, .width = 560, .anchorX = 0, .anchorY = 0});
  Button& closeButton_ = addFrameButton(atlas::COMMON, "btn_close.png",
                                        {.x = 480, .y = -230, .onTap = [this] { hide(); }});
  View& picture_ = addGroup();
  Callback<> onComplete_;
  Scope shown_ = scope().child();
};

}  // namespace zq
