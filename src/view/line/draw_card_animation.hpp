// The drawing of a card, whose face the story has already decided.
#pragma once

#include "model/line.hpp"
#include "view/button.hpp"
#include "view/effect_view.hpp"

namespace zq {

class DrawCardAnimation : public EffectView {
public:
  explicit DrawCardAnimation(Ui& ui);

  /// Completes when the player has closed it.
  void show(const Page::DrawCardParam& draw, Callback<> onComplete);

private:
  void deal(int index, bool isLast);
  void choose(Image& chosen);
  void reveal();
  void rest();

  TapFilter& filter_ = add<TapFilter>({});
  Image& bg_ =
      addImage("image/ui/bg/cardselection.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  View& cardArea_ = addGroup();
  Image& title_ = addPositioned(atlas::DRAW_CARD, "cardselection_text_ja.png");
  Image& description_ = addPositioned(atlas::DRAW_CARD, "cardselection_text2_ja.png");
  SpineHelper& backdrop_ = ui.spines.load(*this, {.skeleton = "bg"});
  SpineHelper& face_ = ui.spines.load(*this, {.skeleton = "cardselection"});
  SpineHelper& splash_ = ui.spines.load(*this, {.skeleton = "blood"});
  Button& closeButton_ =
      addButton("3x3_btn_cancel.png",
                {.y = 240, .width = 300, .height = 100, .label = tr("閉じる"), .fontSize = 30});

  std::vector<Image*> cards_;
  bool canChoose_ = false;
  /// The stem of the animations' names.
  std::string card_;
};

}  // namespace zq
