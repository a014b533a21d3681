// Lets the player read the statement before committing to answer.
#pragma once

#include "extension/colors.hpp"
#include "view/common_popup.hpp"
#include "view/question/statement_box.hpp"

namespace zq {

struct BlankedQuestion;

class StatementPreview : public CommonPopup {
public:
  explicit StatementPreview(Ui& ui);

  /// It stays open when its button is tapped.
  void show(const BlankedQuestion& question, Callback<> onTapGoToAnswer);

private:
  Button& addAnswerButton();
  void pulse();

  Text& question_ = fg.addText("", {.x = -182,
                                    .y = -212,
                                    .fontSize = 28,
                                    .width = 700,
                                    .color = Color::rgb(255, 0, 51),
                                    .anchorY = 0});
  StatementBox& statement_ = fg.add<StatementBox>(Vec2{-182, -6}, 28);
  Callback<> onTapGoToAnswer_;
};

}  // namespace zq
