/*
 * Lets the player fill a left and a right place from a grid of character icons. `show` takes over
 * the request, and each tap edits the request's own pair and redraws the whole grid from it, so
 * the marks cannot drift from the pair. The pair goes back to the caller only through `decide`,
 * which checks it first.
 */
#include "view/club_room/chara_select_popup.hpp"

#include "model/character.hpp"
#include "view/modal.hpp"

namespace zq {

CharaSelectPopup::CharaSelectPopup(Ui& ui)
    : CommonPopup(ui, {.panelWidth = 1200, .panelHeight = 590, .panelY = -38, .hideClose = true}) {
  fg.addText(tr("キャラアイコンをタップして選んでください"), {.y = -286, .fontSize = 30});
  fg.addButton("3x3_btn_cancel.png", {.x = -130,
                                      .y = 192,
                                      .width = 140,
                                      .label = tr("キャンセル"),
                                      .fontSize = 20,
                                      .onTap = [this] { hide(); }});
  fg.addButton("3x3_btn_ok_pink.png",
               {.x = 100, .y = 192, .width = 220, .label = tr("これで設定する"), .onTap = [this] {
                  decide();
                }});
}

void CharaSelectPopup::show(Request request) {
  request_ = std::move(request);
  drawCells();
  Popup::show();
}

void CharaSelectPopup::hide() {
  // Cancelling and deciding both end here, and the caller hears of it before the popup starts to
  // close.
  request_.onHidden.callOnce();
  Popup::hide({.onComplete = [this] { cells_.removeChildren(); }});
}

void CharaSelectPopup::drawCells() {
  cells_.removeChildren();
  if (request_.characters.empty()) {
    cells_.addText(tr("現在使用出来るキャラはいません"), {.y = -50, .fontSize = 30, .color = 0.7});
  }
  for (int i = 0; const Character* chara : request_.characters) {
    // Six cells to a row: index 7 is column 1 of row 1, so x = 170 - 425 = -255 and y = 130 - 185
    // = -55.
    drawCell(cells_.addGroup(i % 6 * 170.0 - 425, i / 6 * 130.0 - 185), *chara);
    ++i;
  }
}

void CharaSelectPopup::drawCell(View& cell, const Character& chara) {
  // Characters are matched by address, so the pair must point at the same objects as the list.
  const bool isLeft = request_.selectedCharacters[0] == &chara;
  const bool hasSide = contains(request_.selectedCharacters, &chara);
  if (hasSide) {
    cell.addPanel(isLeft ? "3x3_selecting_frame_blue.png" : "3x3_selecting_frame_red.png",
                  {.width = 140, .height = 140});
  }
  cell.addFrame(atlas::CHARA_ICON, chara.icon.value_or(""), {.scale = 0.63})
      .setOnTap([this, &chara] { toggle(chara); });
  if (hasSide) {
    cell.add<Rect>({.y = 44, .width = 100, .height = 30, .color = {0, 0.7}});
    cell.addText(
        tr("%sに設置", tr(isLeft ? "左" : "右")),
        {.y = 44, .fontSize = 20, .color = isLeft ? colors::neonGreen : colors::neonRedText});
  }
}

void CharaSelectPopup::toggle(const Character& chara) {
  Pair& pair = request_.selectedCharacters;
  // A chosen character gives up its place; a new one takes the first empty place, left before
  // right. With both places full, the tap on a third changes nothing.
  if (const auto held = std::ranges::find(pair, &chara); held != pair.end()) {
    *held = nullptr;
  } else if (const auto empty = std::ranges::find(pair, nullptr); empty != pair.end()) {
    *empty = &chara;
  }
  drawCells();
}

void CharaSelectPopup::decide() {
  const auto [left, right] = request_.selectedCharacters;
  // `toggle` never puts one character in both places, but the pair that came with the request
  // might hold it twice.
  if (!left || !right || left == right) {
    ui.modal.showNotice(scope(), tr("部室キャラ設定に不備がある"));
    return;
  }
  request_.onTapDecide(request_.selectedCharacters);
  hide();
}

}  // namespace zq
