/*
 * Asks for a yes or no on wearing a costume and passes the answer to one of two callbacks. The
 * question is built once, while the costume's details and both buttons are rebuilt in content_ by
 * each show(), so they carry the callbacks of that call.
 */
#include "view/club_room/locker_room_confirm_popup.hpp"

#include "view/club_room/costume_parts.hpp"

namespace zq {

LockerRoomConfirmPopup::LockerRoomConfirmPopup(Ui& ui)
    : DetailPopup(ui, {.title = ui.tr("衣装確認"),
                       .panelWidth = 800,
                       .panelHeight = 480,
                       .hideClose = true,
                       .hideTableView = true}) {
  fg.addText(tr("この衣装に着せ替えしてよろしいですか？"), {.y = 25, .fontSize = 26});
}

void LockerRoomConfirmPopup::show(const Costume& costume, Callback<> onWear, Callback<> onCancel) {
  const auto addAnswer = [this](const char* sheet, const char* label, double x, Callback<> answer) {
    content_.addButton(
        sheet,
        {.x = x, .y = 130, .width = 220, .label = tr(label), .onTap = shown_.guard([this, answer] {
           // The callback runs before hide(), so it is called while the popup is still up.
           answer();
           hide();
         })});
  };
  // Must come before the new parts are added, or those of the previous costume and its buttons
  // would remain beneath them.
  content_.removeChildren();
  addCostumeIcon(content_, costume.costumeType, {.x = -170, .y = -105, .scale = 1.2});
  content_.addText(costume.name, {.x = -90, .y = -125, .maxWidth = 440, .anchorX = 0});
  content_.addText(rarityStars(costume.rarity),
                   {.x = -90, .y = -78, .fontSize = 26, .color = colors::yellow, .anchorX = 0});
  addAnswer("3x3_btn_cancel.png", "キャンセル", -150, onCancel);
  addAnswer("3x3_btn_ok_pink.png", "着せ替えする", 150, onWear);
  Popup::show();
}

}  // namespace zq
