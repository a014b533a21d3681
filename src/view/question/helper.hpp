// The guide who stands by during a questioning and offers tips.
#pragma once

#include "view/question/figure.hpp"

namespace zq {

class QuestionHelper : public View {
public:
  explicit QuestionHelper(Ui& ui);

  void show(const Character* chara);
  /// Types the opening line or a tip, and another one some time after it. A tap does the same.
  void showText();
  void hide();

private:
  void fadeText(double to, Callback<> onComplete);

  StandingFigure& figure_ = add<StandingFigure>();
  View& textArea_ = addGroup(-500, 50);
  NineSlice& panel_ = textArea_.addPanel("3x3_story_popup.png", {.width = 240, .height = 140});
  MarkerText& text_ =
      textArea_.add<MarkerText>({.left = -100, .top = -40, .fontSize = 20, .width = 190});
  bool hasSpoken_ = false;
  bool isTyping_ = false;
  Scope waiting_ = scope().child();
};

}  // namespace zq
