/*
 * Lists the stories that a costume's levels carry, one row to a story, with the level, the summary
 * and the main characters. `show` looks up each level's story and passes over a level for which
 * none is found, so there may be fewer rows than levels, or none.
 */
#include "view/club_room/costume_reward_detail.hpp"

#include "view/club_room/story_parts.hpp"

namespace zq {

CostumeDetail::CostumeDetail(Ui& ui)
    : DetailPopup(ui, {.title = ui.tr("詳細"), .tableHeight = 340, .tableY = 55}) {
  fg.addText(tr("報酬"), {.x = -480, .y = -140, .fontSize = 26, .color = 0.7, .anchorX = 0});
}

void CostumeDetail::show(const Costume& costume, const Characters& characters,
                         const CharacterStories& stories) {
  name_.setText(fmt::format("『{}』", costume.name));
  tableView.deleteAllRows();
  // The table may still be scrolled from the costume shown before.
  tableView.scrollToIndex(1);
  for (const CostumeLevel& level : costume.levels) {
    if (const CharacterStory* story = stories.findByStoryId(level.characterStoryId.value_or(""))) {
      Row& row = tableView.insertRow(200);
      row.addFrame(atlas::COMMON, "icon_ties_story", {.x = 55, .y = 55, .scale = 0.5});
      row.addText(tr("Lv.%s 「%s」", level.level, story->name),
                  {.x = 125, .y = 25, .fontSize = 26, .color = colors::yellow, .anchorX = 0});
      // Anchored at its top left corner with a fixed width, so a longer summary grows downwards,
      // away from the title at y = 25.
      row.addText(story->summary,
                  {.x = 125, .y = 50, .fontSize = 22, .width = 820, .anchorX = 0, .anchorY = 0});
      addMainCharacters(row, *story, characters, {164, 150});
    }
  }
  Popup::show();
}

}  // namespace zq
