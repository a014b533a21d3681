/*
 * Draws the parts that make up a story's details: a row of character icons and a framed still.
 * Both functions add to the parent they are given and keep no state.
 */
#include "view/club_room/story_parts.hpp"

#include "model/character.hpp"

namespace zq {

void addMainCharacters(View& parent, const CharacterStory& story, const Characters& characters,
                       Vec2 first) {
  for (double x = first.x;
       const Character* chara : characters.findByCharacterIds(story.mainCharacters)) {
    parent.addPanel("3x3_bg1.png", {x, first.y, 78, 78});
    parent.addFrame(atlas::CHARA_ICON, chara->icon.value_or(""),
                    {.x = x, .y = first.y, .scale = 0.36});
    // The plates are 78 wide, so a step of 86 leaves 8 between them.
    x += 86;
  }
}

View& addStillCell(View& parent, const Still& still, bool isOwned, Vec2 position, double width,
                   double coverScale) {
  // Keeps the proportions of 238 to 110: a width of 119 gives a height of 55. The picture takes
  // 88% of both, which leaves the frame visible around it.
  const double height = width * 110 / 238;
  const Placement picture{.width = width * 0.88, .height = height * 0.88};
  View& cell = parent.addGroup(position.x, position.y);
  cell.addPanel("3x3_bg_with_line_neon_red.png", {.width = width, .height = height + 12});
  cell.addImage(still.imagePath(), picture);
  if (!isOwned) {
    // Added after the picture, so that the cover lies over it and the lock over the cover.
    cell.addFrame(atlas::CLUB_ROOM, "thumbnail_cover", {.scale = coverScale});
    cell.addFrame(atlas::COMMON, "icon_lock");
  }
  return cell;
}

}  // namespace zq
