/*
 * Shows a character beside the costumes to choose from, narrowed by the tab of a type. A tap on a
 * row's button only reports the costume; the caller changes what is worn and calls `show` again to
 * move the marks. `filter_` is left alone by `show` and `hide`, so it stays in step with the
 * selected tab.
 */
#include "view/club_room/costume_select_popup.hpp"

#include "model/character.hpp"
#include "view/button.hpp"
#include "view/popup.hpp"

namespace zq {

CostumeSelectPopup::CostumeSelectPopup(Ui& ui, Callback<const Costume&> onSelectCostume)
    : View(ui), onSelectCostume_(std::move(onSelectCostume)) {
  isVisible = false;
  addText(tr("どの衣装を着せるか選んでください"), {.x = 240, .y = -232, .fontSize = 26});
  addCostumeTypeTabs(*this, {240, -180}, [this](std::optional<CostumeType> type) {
    filter_ = type;
    reloadCostumeTable();
    list_.scrollToIndex(1);
  });
}

void CostumeSelectPopup::show(const Character& chara, Costumes::List costumes) {
  chara_ = &chara;
  // A shorter list could end above the old scroll position, so 5 costumes after 8 start at the
  // top, while 8 after 8 keep their place. The sizes must be compared before the new list is moved
  // in.
  if (costumes.size() < costumes_.size()) {
    list_.scrollToIndex(1);
  }
  costumes_ = std::move(costumes);
  figure_.show(chara);
  reloadCostumeTable();
  isVisible = true;
}

void CostumeSelectPopup::hide() {
  // Emptied along with `chara_`: a tab pressed while hidden then draws no row, and `drawRow` never
  // meets a null character.
  costumes_.clear();
  list_.deleteAllRows();
  list_.scrollToIndex(1);
  figure_.clear();
  chara_ = nullptr;
  isVisible = false;
}

// Runs as the initialiser of `figure_`, so these views come before `list_`, which is added next
// and stands on the panel. The order here also sets the figure in front of the room and behind the
// black strip.
DressedChara& CostumeSelectPopup::addRoom() {
  add<TapFilter>({});
  addImage("image/bg/main_living.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  DressedChara& figure = add<DressedChara>();
  addImage("image/ui/black.png",
           {.y = CONTENT_HEIGHT / 2, .width = CONTENT_WIDTH, .height = 149, .anchorY = 1});
  addPanel(NEON_PANEL, {240, -12, 770, 540});
  return figure;
}

void CostumeSelectPopup::reloadCostumeTable() {
  list_.deleteAllRows();
  for (const Costume* costume : costumes_) {
    if (!filter_ || costume->costumeType == filter_) {
      drawRow(list_.insertRow(120), *costume);
    }
  }
}

void CostumeSelectPopup::drawRow(Row& row, const Costume& costume) {
  View& line = addRowPlate(row);
  addCostumeIcon(line, costume.costumeType, {.x = 70, .scale = 0.8});
  line.addText(costume.name, {.x = 130, .y = -16, .fontSize = 26, .maxWidth = 330, .anchorX = 0});
  line.addText(rarityStars(costume.rarity),
               {.x = 130, .y = 20, .fontSize = 20, .color = colors::yellow, .anchorX = 0});
  // Worn means that the character's skin for this type is this costume's; its button is then
  // disabled.
  const bool isWorn = chara_->getSkinByCostumeType(costume.costumeType) == costume.skin;
  line.addButton(isWorn ? "3x3_btn_cancel.png" : "3x3_btn_ok_pink.png",
                 {.x = row.size.width - 125,
                  .width = 200,
                  .label = tr(isWorn ? "着用中" : "着せ替えする"),
                  .onTap = [this, costume] { onSelectCostume_(costume); }})
      .setEnabled(!isWorn);
}

}  // namespace zq
