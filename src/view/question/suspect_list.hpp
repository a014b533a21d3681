// The suspects of a questioning and what is known about each.
#pragma once

#include "view/common_popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

struct Suspect;

class SuspectListPopup : public CommonPopup {
public:
  explicit SuspectListPopup(Ui& ui);

  void show(const std::vector<Suspect>& suspects);

private:
  void addRow(const Suspect& suspect);

  NineSlice& stripPanel_ = fg.addPanel("3x3_story_popup.png", {0, -200, 668, 97});
  View& strip_ = fg.addGroup(0, -200);
  TableView& list_ = fg.add<TableView>({.y = 38, .width = 780, .height = 375});
};

}  // namespace zq
