/*
 * Fills the popup with the offer for one level. `showTexts` does not open the popup, and the
 * button neither compares price with money nor closes anything: both are left to the owner of
 * `onTapLevelUp`.
 */
#include "view/club_room/costume_level_up_page.hpp"

namespace zq {

CostumeLevelUpPage::CostumeLevelUpPage(Ui& ui)
    : DetailPopup(ui, {.title = "衣装名", .panelWidth = 800, .hideTableView = true}) {
  fg.addButton("3x3_btn_ok_pink.png", {.y = 160,
                                       .width = 300,
                                       .height = 84,
                                       .label = tr("ストーリー開放"),
                                       .fontSize = 28,
                                       .onTap = [this] { onTapLevelUp(); }});
}

void CostumeLevelUpPage::showTexts(const Offer& offer) {
  setTitle(offer.costumeName);
  story_.setText(offer.story ? fmt::format("「{}」", offer.story->name)
                             : tr("Lv.%s（ストーリーなし）", offer.level));
  // The text is centred on its place, so its left edge is known only after the new text is set.
  storyIcon_.x = story_.bounds().x - 50;
  price_.setText(std::to_string(offer.price));
  money_.setText(std::to_string(offer.money));
}

// Runs while the members are initialised, before the constructor's body. The amount is anchored at
// its right edge, so longer numbers grow to the left, towards the icon.
Text& CostumeLevelUpPage::addAmount(const char* label, double y) {
  fg.addText(tr(label), {.x = -260, .y = y, .fontSize = 28, .anchorX = 0});
  fg.addPanel("3x3_bg_price.png", {130, y, 260, 66});
  fg.addFrame(atlas::COMMON, "icon_money", {.x = -35, .y = y, .scale = 0.3});
  return fg.addText("0", {.x = 235, .y = y, .fontSize = 30, .maxWidth = 210, .anchorX = 1});
}

}  // namespace zq
