// The pieces from which the details of a bond story are drawn.
#pragma once

#include "model/character_story.hpp"
#include "model/still.hpp"
#include "view/view.hpp"

namespace zq {

class Characters;

/// The icons of the story's main characters, from `first` to the right.
void addMainCharacters(View& parent, const CharacterStory& story, const Characters& characters,
                       Vec2 first);

/// A still in its neon frame, covered at `coverScale` and locked unless it is owned.
View& addStillCell(View& parent, const Still& still, bool isOwned, Vec2 position, double width,
                   double coverScale);

}  // namespace zq
