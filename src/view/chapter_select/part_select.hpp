// The list of one chapter's parts, over the chapter strip.
#pragma once

#include "model/part_unlock_condition.hpp"
#include "view/chapter_select/marks.hpp"
#include "view/popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class GameProgress;
struct Part;

/// While it shows it takes every key press, until Enter has tapped a part.
class PartList : public Popup {
public:
  /// The chapter and the progress must outlast the rows.
  struct Request {
    const Chapter& chapter;
    const GameProgress& gameProgress;
    PartUnlockCondition unlockConditions;
    std::optional<std::string> partIdToScroll;
    std::optional<Time> earlyClearExpire;
  };

  explicit PartList(Ui& ui) : Popup(ui) {}

  void show(Request request);
  void hide(Callback<> onComplete = {});
  /// Draws the same rows again.
  void reloadData() { list_.reloadData(); }

  /// Hears of locked parts too.
  Callback<const Part&> onTapPart;

private:
  static constexpr double ROW_HEIGHT = 120;
  static constexpr double LIST_HEIGHT = 400;

  std::vector<const Part*> regularParts() const;
  void scrollTo(const std::vector<const Part*>& listed);
  void drawRow(Row& row, const Part& part);
  void drawLifeCost(Button& button, int cost);
  void drawMarks(Row& row, const Part& part, bool isPlayable);
  bool onKey(const KeyEvent& key);

  std::optional<Request> request_;
  NineSlice& panel_ =
      fg.addPanel("3x3_bg_with_line_neon_red.png", {.y = -16, .width = 1160, .height = 544});
  TableView& list_ = fg.add<TableView>(
      {.x = 165, .y = 0, .width = 700, .height = LIST_HEIGHT, .hideScrollBar = false});
  View& cover_ = fg.addGroup(-360, -35);

public:
  EarlyClearBadge& badge = fg.add<EarlyClearBadge>();
};

}  // namespace zq
