// The strip of chapter covers, with the episode tabs above it.
#pragma once

#include "model/episode.hpp"
#include "view/chapter_select/marks.hpp"
#include "view/popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class GameProgress;
struct Chapters;

/// Made transparent.
class ChapterStrip : public View {
public:
  explicit ChapterStrip(Ui& ui);

  /// Builds the tabs, with this episode selected, and fades in.
  void show(const Episodes& episodes, const std::string& episodeId);
  void hide();
  /// A part list over the strip hides the tabs, which would show through it as it fades in.
  void coverTabs(bool isCovered);
  /// Both must outlast the columns.
  void setChapters(const Chapters& chapters, const GameProgress& progress);
  void reloadData() { list_.reloadData(); }

  /// Hears of locked chapters too.
  Callback<const Chapter&> onSelected;
  Callback<const std::string&> onSelectEpisode;

private:
  void drawColumn(Row& column, const Chapter& chapter, const Chapter* previous,
                  const GameProgress& progress);

  NineSlice& panel_ =
      addPanel("3x3_bg_with_line_neon_red.png", {.y = -16, .width = 1120, .height = 544});
  HorizontalTableView& list_ = add<HorizontalTableView>({.width = 940, .height = 450});
  View& tabs_ = addGroup();
  bool hasTabs_ = false;

public:
  EarlyClearBadge& badge = add<EarlyClearBadge>();
};

}  // namespace zq
