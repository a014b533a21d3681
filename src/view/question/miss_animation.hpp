// A wrong answer, and the turns that it costs counting down.
#pragma once

#include "view/effect_view.hpp"
#include "view/number_image.hpp"

namespace zq {

class MissAnimation : public EffectView {
public:
  using EffectView::EffectView;

  /// Takes every tap while it plays; then removes itself and completes.
  void show(int prevTurn, int turnLeft, Callback<> onComplete);

private:
  void countDown(int prevTurn, int turnLeft, Callback<> onComplete);

  TapFilter& filter_ = add<TapFilter>({.color = {0, 0.7}});
  View& counter_ = addGroup();
  Rect& band_ = counter_.add<Rect>({.y = -30, .height = 300, .color = {0, 0.85}});
  Text& label_ = counter_.addText(tr("ペナルティ！残りターン -5"), {.y = -120, .fontSize = 32});
  NumberImage& number_ = counter_.add<NumberImage>({.y = 20, .scale = 2, .diffX = -15});
};

}  // namespace zq
