// The card that states the question before a questioning begins.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class QuestionTitleCard : public EffectView {
public:
  QuestionTitleCard(Ui& ui, const std::string& question) : EffectView(ui) {
    add<TapFilter>({.color = BLACK});
    addPositioned(atlas::QUESTION, "title_question_ja.png");
    addText(question, {.y = 20,
                       .fontSize = 40,
                       .width = 1100,
                       .align = Align::center,
                       .color = colors::neonRedText});
  }

  /// Waits, fades and removes itself.
  void start(Callback<> onComplete) {
    held_.after(3000ms, [this, onComplete] { fadeOutAndRemove(400ms, onComplete); });
  }
};

}  // namespace zq
