/*
 * Shows the chapters of an episode as a scrolling strip of covers. show builds the tabs and
 * reports the episode through onSelectEpisode; the covers come only when the owner calls
 * setChapters. Columns are drawn by callbacks that refer to the chapters and the progress, so
 * reloadData picks up newly cleared chapters.
 */
#include "view/chapter_select/chapter_select.hpp"

#include "config/settings.hpp"
#include "model/game_progress.hpp"
#include "view/button.hpp"
#include "view/widget/tab_bar.hpp"

namespace zq {

ChapterStrip::ChapterStrip(Ui& ui) : View(ui) {
  alpha = 0;
}

void ChapterStrip::show(const Episodes& episodes, const std::string& episodeId) {
  cancelTagged(MARK_PULSE);
  std::vector<Tab> tabs;
  for (const Episode& episode : episodes.data) {
    tabs.push_back({.id = episode.episodeId,
                    .label = episode.title,
                    .onPress = [this](const std::string& id) { onSelectEpisode(id); },
                    .selected = episode.episodeId == episodeId});
  }
  tabs_.removeChildren();
  tabs_.add<RoundedRectTabBar>({.y = -222, .width = 440, .height = 44, .buttons = tabs});
  // Set before onSelectEpisode is called, because the covers drawn in answer to it take their
  // scale from this flag.
  hasTabs_ = ui.settings.canPlayMultiEpisode;
  coverTabs(false);
  list_.y = hasTabs_ ? 10 : -20;
  onSelectEpisode(episodeId);

  // Ends a fade-out that hide may have left running, which would work against this fade-in.
  cancelAnimations();
  animate({.alpha = 1, .time = 100ms});
}

void ChapterStrip::coverTabs(bool isCovered) {
  // Uncovering does not bring up tabs that the settings rule out.
  tabs_.isVisible = hasTabs_ && !isCovered;
}

void ChapterStrip::hide() {
  // The covers go at once; only the emptied strip fades.
  list_.deleteAllCols();
  cancelAnimations();
  animate({.alpha = 0, .time = 100ms});
}

void ChapterStrip::setChapters(const Chapters& chapters, const GameProgress& progress) {
  list_.deleteAllCols();
  list_.scrollToPosition({}, 100ms);
  for (const Chapter& chapter : chapters.data) {
    const Chapter* previous = chapters.getPreviousChapter(chapter);
    list_.insertCol(260, [this, &chapter, previous, &progress](Row& column) {
      drawColumn(column, chapter, previous, progress);
    });
  }
}

void ChapterStrip::drawColumn(Row& column, const Chapter& chapter, const Chapter* previous,
                              const GameProgress& progress) {
  // The first chapter has no previous one and is open; the third, say, opens once the second is
  // cleared, unless the setting opens all.
  const bool isPlayable =
      ui.settings.forcePartSelect || !previous || progress.isClearedChapter(previous->chapterId);
  View& cover = column.addGroup(column.centerX, column.centerY);
  const Button& thumbnail = cover.addPositionedButton(
      atlas::CHAPTER_SELECT, chapter.thumbnail,
      {.scale = hasTabs_ ? 0.92 : 1, .color = isPlayable ? 1 : 0.6, .onTap = [this, &chapter] {
         onSelected(chapter);
       }});
  // Measured after scaling, so that the caption and marks follow the cover's real edges.
  const Box box = thumbnail.bounds();
  addChapterCaption(cover, chapter, {0, box.bottom() + 32}, !isPlayable);

  const Placement topLeft{.x = box.x + 48, .y = box.y + 24};
  if (isPlayable && progress.isNewChapter(chapter.chapterId)) {
    addPulsingMark(cover, "icon_new", topLeft);
  }
  if (progress.isClearedChapter(chapter.chapterId)) {
    addPulsingMark(cover, "icon_clear", topLeft);
  }
}

}  // namespace zq
