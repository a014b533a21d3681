// Announces that the question level has risen.
#pragma once

#include "model/question/question_actor.hpp"
#include "view/common_popup.hpp"

namespace zq {

class LevelUpPopup : public CommonPopup {
public:
  explicit LevelUpPopup(Ui& ui);

  /// Completes when it has faded after "OK".
  void show(QuestionActor::LevelUpBy by, Callback<> onComplete);

private:
  Text& description_ =
      fg.addText("", {.y = -10, .fontSize = 28, .width = 500, .align = Align::center});
  Button& okButton_ =
      fg.addButton("3x3_btn_cancel.png", {.y = 120, .width = 160, .height = 80, .label = tr("OK")});
};

}  // namespace zq
