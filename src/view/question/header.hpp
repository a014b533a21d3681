// The band above the questioning: the question, the turns left and four buttons.
#pragma once

#include "view/number_image.hpp"

namespace zq {

class QuestionHeader : public View {
public:
  struct Options {
    Callback<> onTapBack;
    Callback<> onTapRewards;
    Callback<> onTapScreenHelp;
    Callback<> onTapHelp;
  };

  QuestionHeader(Ui& ui, const Options& options);

  void setQuestion(std::string question) { question_.setText(std::move(question)); }
  void setTurns(int turns) { turns_.setNumber(turns); }

private:
  // Members are initialized in the order they are declared, so the band is added before the
  // question and the number. Moving it down would change the order of the children.
  Rect& band_ = add<Rect>({.y = -330, .height = 60, .color = {0, 0.6}});
  // Anchored at its left edge, so a question of any length starts at x -296. With maxWidth 716 it
  // ends by x 420, short of the buttons from x 466 on.
  Text& question_ = addText("", {.x = -296,
                                 .y = -332,
                                 .fontSize = 26,
                                 .maxWidth = 716,
                                 .color = colors::neonRedText,
                                 .anchorX = 0});
  NumberImage& turns_ = add<NumberImage>({.x = -362, .y = -302, .scale = 0.75, .diffX = -10});
};

}  // namespace zq
