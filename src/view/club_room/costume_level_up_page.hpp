// The price of a costume's next level, and the button that pays it.
#pragma once

#include "model/character_story.hpp"
#include "view/club_room/detail_popup.hpp"

namespace zq {

class CostumeLevelUpPage : public DetailPopup {
public:
  struct Offer {
    std::string costumeName;
    int level = 0;
    /// Null when the level carries none.
    const CharacterStory* story = nullptr;
    int price = 0;
    int money = 0;
  };

  explicit CostumeLevelUpPage(Ui& ui);

  void showTexts(const Offer& offer);

  Callback<> onTapLevelUp;

private:
  Text& addAmount(const char* label, double y);

  Text& story_ = fg.addText("「ストーリー名」", {.x = 50, .y = -145, .maxWidth = 520});
  Image& storyIcon_ = fg.addFrame(atlas::COMMON, "icon_ties_story", {.y = -145, .scale = 0.5});
  Text& price_ = addAmount("必要なzazi", -35);
  Text& money_ = addAmount("所持zazi", 45);
};

}  // namespace zq
