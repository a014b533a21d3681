// The nudge to go and answer.
#pragma once

#include "view/view.hpp"

namespace zq {

/// Hides itself after five seconds.
class AnswerPrompt : public View {
public:
  explicit AnswerPrompt(Ui& ui);

  void show();
  void hide();

private:
  static constexpr double FINGER_Y = 70;

  Image& balloon_ = addPositioned(atlas::QUESTION, "balloon_answer_encourage");
  Image& words_ = addPositioned(atlas::QUESTION, "balloon_answer_encourage_ja");
  Image& finger_ =
      addFrame(atlas::COMMON, "arrow_finger_green", {.x = -426, .y = FINGER_Y, .scale = 0.7});
  Timer hiding_;
};

}  // namespace zq
