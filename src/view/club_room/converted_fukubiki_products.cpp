/*
 * Draws one row for each product, with the costume at the left and the present it became, with its
 * number, at the right. The rows are built anew at each `show` and dropped once the popup has
 * closed, so that they do not vanish while it is still closing.
 */
#include "view/club_room/converted_fukubiki_products.hpp"

#include "model/character.hpp"
#include "model/club_room/fukubiki_box.hpp"
#include "view/club_room/costume_parts.hpp"

namespace zq {

ConvertedFukubikiItems::ConvertedFukubikiItems(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("プレゼントに変換された衣装"),
                       .hideQuestionIcon = true,
                       .hideInfoIcon = true,
                       .tableHeight = 370,
                       .tableY = 30}) {
  fg.addText(tr("すでに持っている衣装は以下のプレゼントに変換されました"),
             {.y = -190, .fontSize = 26});
  onTapClose = [this] { hide({.onComplete = [this] { tableView.deleteAllRows(); }}); };
}

// Each product must carry both a costume and a present, as both are followed unchecked. A wearer
// who is not found only leaves the face out of the row.
void ConvertedFukubikiItems::show(const std::vector<const Product*>& products,
                                  const Characters& characters) {
  // Cleared here too, in case the popup is shown again before a close has completed.
  tableView.deleteAllRows();
  tableView.scrollToPosition({});
  for (const Product* product : products) {
    const Costume& costume = *product->costume;
    // Positions count from the middle of the row's left edge, so y = -20 sets the stars above the
    // name at y = 16.
    View& plate = addRowPlate(tableView.insertRow(140));
    if (const Character* wearer = characters.findByCharaId(costume.charaId)) {
      addDeformedIcon(plate, *wearer, {.x = 70, .scale = 0.35});
    }
    addCostumeIcon(plate, costume.costumeType, {.x = 160, .scale = 0.65});
    plate.addText(rarityStars(costume.rarity),
                  {.x = 220, .y = -20, .fontSize = 22, .color = colors::yellow, .anchorX = 0});
    plate.addText(costume.name, {.x = 220, .y = 16, .fontSize = 26, .maxWidth = 260, .anchorX = 0});
    plate.addFrame(atlas::COMMON, "btn_pink_big", {.x = 520, .scale = 0.5});
    plate.addFrame(atlas::PRESENT_ICON, product->present->image, {610, 0, 84, 84});
    plate.addText(tr("%s (%d個)", product->present->name, product->presentNum),
                  {.x = 665, .fontSize = 24, .maxWidth = 260, .anchorX = 0});
  }
  Popup::show();
}

}  // namespace zq
