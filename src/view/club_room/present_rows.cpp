/*
 * Fills a table with one row for each known souvenir in the bag, and leaves the control at the
 * row's end to the caller.
 */
#include "view/club_room/present_rows.hpp"

#include "model/character.hpp"
#include "model/item_bag.hpp"
#include "view/club_room/costume_parts.hpp"

namespace zq {

void fillPresentRows(TableView& list, const Character& chara, const PresentBag& bag,
                     const Presents& presents, const PresentRowControl& addControl) {
  list.deleteAllRows();
  list.scrollToPosition({});
  for (const auto& [presentId, number] : bag.packages) {
    const Present* present = presents.findByPresentId(presentId);
    // A package whose id is not in the catalogue is logged and skipped, so the other rows still
    // appear.
    if (!present) {
      log::warn("存在しないプレゼントです", presentId);
      continue;
    }
    Row& row = list.insertRow(120);
    View& plate = addRowPlate(row);
    plate.addFrame(atlas::PRESENT_ICON, present->image, {75, 0, 84, 84});
    plate.addText(present->name,
                  {.x = 135, .y = -18, .fontSize = 26, .maxWidth = 260, .anchorX = 0});
    plate.addText(row.tr("所持数：%s", number),
                  {.x = 135, .y = 20, .fontSize = 20, .color = 0.8, .anchorX = 0});
    // Both must hold: a favourite not yet discovered gets no mark, so the list doesn't give it
    // away.
    if (chara.isDiscoveredFavorite && chara.isFavoritePresent(presentId)) {
      plate.add<Rect>({.x = 325,
                       .y = 20,
                       .width = 104,
                       .height = 28,
                       .color = colors::neonRed,
                       .cornerRadius = 14});
      plate.addText(row.tr("大好物！"), {.x = 329, .y = 20, .fontSize = 19});
    }
    // The group stands 140 in from the right edge: at x 420 in a row 560 wide.
    addControl(plate.addGroup(row.size.width - 140, 0), *present, number);
  }
}

}  // namespace zq
