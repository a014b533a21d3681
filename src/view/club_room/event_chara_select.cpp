/*
 * Sets up a character selector in which cells carry a VIP icon, with a legend for it at the upper
 * right.
 */
#include "view/club_room/event_chara_select.hpp"

#include "model/character.hpp"
#include "model/vip.hpp"

namespace zq {

EventCharaSelect::EventCharaSelect(Ui& ui, const Vips& vips)
    : CharaSelector(ui, {.titleStr = "キャラとの絆",
                         .panelHeight = 570,
                         .panelY = -24,
                         .shownClose = true,
                         .hideDetail = true,
                         .charaAreaY = -5,
                         .charaAreaHeight = 470}) {
  fg.addFrame(atlas::CLUB_ROOM, "icon_vip_inside", {.x = 310, .y = -268, .scale = 0.8});
  fg.addText(tr("VIP圏内"), {.x = 338, .y = -268, .fontSize = 20, .anchorX = 0});
  // Membership is read once, as the cell is made, and only sets the icon's visibility. vips is
  // held by reference, so it must outlive the popup.
  onCellMade = [&vips](const Cell& cell) {
    cell.view.addFrame(atlas::CLUB_ROOM, "icon_vip_inside", {52, -16}).isVisible =
        vips.isInVipRangeOfNextMonth(cell.chara.charaId);
  };
  onTapClose = [this] { hide(); };
}

}  // namespace zq
