/*
 * Keeps the mistake meter and its text in step with the count.
 */
#include "view/judge/header.hpp"

namespace zq {

JudgeHeader::JudgeHeader(Ui& ui) : View(ui) {
  band_.rotation = 180;
}

void JudgeHeader::show(int maxMistakeNum, Callback<> onTapReward) {
  maxMistakeNum_ = maxMistakeNum;
  rewardButton_.onTap = onTapReward;
  setMistake(0);
}

// With a maximum of 5, two mistakes fill 0.4 of the meter and leave 3 in the text.
void JudgeHeader::setMistake(int mistakeNum) {
  meter_.setProgress(static_cast<double>(mistakeNum) / maxMistakeNum_);
  meterText_.setText(tr("あと%s回ミスでGAME OVER", maxMistakeNum_ - mistakeNum));
}

}  // namespace zq
