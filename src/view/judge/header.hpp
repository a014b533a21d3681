// The band above the trial that shows how many mistakes are left.
#pragma once

#include "view/button.hpp"
#include "view/progress_bar.hpp"

namespace zq {

// show() must come before setMistake(), as it sets the maximum from which both the meter and the
// text are reckoned.
class JudgeHeader : public View {
public:
  explicit JudgeHeader(Ui& ui);

  // Starts again from no mistakes. The maximum must not be 0, since the meter's progress is
  // divided by it.
  void show(int maxMistakeNum, Callback<> onTapReward);
  void setMistake(int mistakeNum);

private:
  Image& band_ =
      addImage("image/ui/black.png", {.y = -292.5, .width = CONTENT_WIDTH, .height = 135});
  Button& rewardButton_ = addPositionedButton(atlas::JUDGE, "btn_judge_bonus_ja.png", {});
  Image& label_ = addPositioned(atlas::JUDGE, "suspicion_ja.png");
  ProgressBar& meter_ = add<ProgressBar>(
      {.sheet = "image/ui/meter/meter_judge.png", .x = 140, .y = -314, .width = 570});
  Image& icon_ = addPositioned(atlas::JUDGE, "icon_owl.png");
  Text& meterText_ = addText("", {.x = 140, .y = -314, .fontSize = 18});
  // Not 0, so that it can be divided by even before show().
  int maxMistakeNum_ = 1;
};

}  // namespace zq
