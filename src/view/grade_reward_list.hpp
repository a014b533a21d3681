// What each grade of a questioning or a trial takes, and what it would pay.
#pragma once

#include "model/grade.hpp"
#include "view/common_popup.hpp"
#include "view/number_image.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class Characters;
class Costumes;

class RewardListPopup : public CommonPopup {
public:
  struct Request {
    /// Of the present attempt.
    std::vector<GradeReward> rewards;
    bool isFirstAttempt = false;
    const Costumes& costumes;
    const Characters& characters;
    Callback<> onTapInfo;
  };

  explicit RewardListPopup(Ui& ui);

  void show(const Request& request);
  void setTurnNumber(int turn) { counter_.setNumber(turn); }

private:
  void addRow(const GradeReward& reward, const Request& request);

  Button& helpButton_ = fg.addFrameButton(atlas::COMMON, "btn_help.png", {.x = 170, .y = -270});
  Text& firstAttemptNote_ = fg.addText(tr("※初挑戦のため、初回限定報酬が表示されています"),
                                       {.y = -220, .fontSize = 22, .color = {1, 1, 0}});
  TableView& list_ = fg.add<TableView>({.y = 0, .width = 740, .height = 400});
  NumberImage& counter_ = fg.add<NumberImage>({.number = 1, .x = -425, .y = -205, .diffX = -10});
};

/// The picture of a grade such as "S".
Image& addGradeImage(View& parent, const std::string& grade, const Placement& placement);

}  // namespace zq
