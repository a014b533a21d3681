// The stories that a costume's levels carry.
#pragma once

#include "model/character_story.hpp"
#include "model/costume.hpp"
#include "view/club_room/detail_popup.hpp"

namespace zq {

class Characters;

class CostumeDetail : public DetailPopup {
public:
  explicit CostumeDetail(Ui& ui);

  // Replaces the name and the rows of the costume shown before.
  void show(const Costume& costume, const Characters& characters, const CharacterStories& stories);

private:
  // Empty until the first `show`. Anchored at its left edge, so a long name grows to the right.
  Text& name_ = fg.addText("", {.x = -490, .y = -195, .color = colors::yellow, .anchorX = 0});
};

}  // namespace zq
