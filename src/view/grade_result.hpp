// The grade that a questioning or a trial was cleared with, and the reward that was paid.
#pragma once

#include "model/grade.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class Costumes;

/// Only its "OK!" button closes it.
class GradeResultPopup : public TitledPopup {
public:
  GradeResultPopup(Ui& ui, const std::string& title);

  void show(const GradeReward& reward, int turn, const Costumes& costumes, Callback<> onHidden);

private:
  void listRewards(const GradeReward& reward, const Costumes& costumes);
  void stamp(const std::string& grade);
  void confirm();

  NineSlice& box_ = fg.addPanel("3x3_story_popup.png", {.y = 5, .width = 900, .height = 285});
  Text& heading_ = fg.addText("", {.y = -98, .fontSize = 24});
  TableView& list_ = fg.add<TableView>({.y = 27, .width = 770, .height = 190});
  Text& noReward_ = fg.addText(tr("報酬はありません"), {.y = 17, .fontSize = 28});
  Text& turnText_ = fg.addText("", {.x = -180, .y = -180, .fontSize = 35});
  View& gradeArea_ = fg.addGroup(190, -185);
  Weak<TiledImage> tiles_;
  Callback<> onHidden_;
};

}  // namespace zq
