/*
 * Fills the popup with the cast, synopsis and stills of a story and opens it. All of it is drawn
 * into `content_`, which is emptied first so that nothing of the previous story remains.
 */
#include "view/club_room/story_detail.hpp"

#include "model/character_log.hpp"
#include "view/club_room/story_parts.hpp"

namespace zq {

void StoryDetail::show(const CharacterStory& story, const Characters& characters,
                       const Stills& stills, const CharacterLog& log) {
  const auto addHeading = [this](const std::string& heading, double y) {
    content_.addText(heading, {.y = y, .fontSize = 24, .color = 0.7, .anchorX = 0});
  };
  content_.removeChildren();
  content_.addText(fmt::format("『{}』", story.name),
                   {.x = -10, .y = -195, .color = colors::yellow, .anchorX = 0});
  addHeading(tr("主要登場人物"), -115);
  addMainCharacters(content_, story, characters, {229, -115});
  addHeading("あらすじ", -30);
  content_.addText(story.summary,
                   {.x = 190, .y = -45, .fontSize = 24, .width = 780, .anchorX = 0, .anchorY = 0});
  if (!story.stillIds.empty()) {
    addHeading("スチル", 140);
  }
  for (double x = 300; const std::string& id : story.stillIds) {
    if (const Still* still = stills.findById(id)) {
      // Whether the still is drawn open or locked depends on its id being in the character's log.
      addStillCell(content_, *still, contains(log.stills, id), {x, 140}, 238, 0.6);
      // The position advances only for a still that was found, so an unknown id leaves no gap: if
      // the second of three is missing, the others stand at 300 and 550.
      x += 250;
    }
  }
  Popup::show();
}

}  // namespace zq
