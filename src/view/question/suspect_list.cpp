/*
 * Fills a strip of icons and a list of rows from the same suspects, in the same order, so that a
 * tap on an icon can scroll to its row. show() clears both before it fills them, and the popup can
 * be reused for other suspects.
 */
#include "view/question/suspect_list.hpp"

#include "model/question/suspect.hpp"

namespace zq {

SuspectListPopup::SuspectListPopup(Ui& ui)
    : CommonPopup(ui, {.panelWidth = 1080,
                       .panelHeight = 580,
                       .bgSheet = "3x3_bg_with_line_neon_red.png",
                       .closeButtonX = 470,
                       .closeButtonY = -275}) {
  fg.addFrame(atlas::COMMON, "title_suspect_ja", {-50, -285});
  fg.addFrame(atlas::COMMON, "title_list_ja.png", {68, -285});
}

void SuspectListPopup::show(const std::vector<Suspect>& suspects) {
  list_.deleteAllRows();
  strip_.removeChildren();
  // Centers the icons, which stand 85 apart: three suspects start at -85 and go on to 0 and 85.
  double x = -42.5 * (sizeOf(suspects) - 1);
  for (const Suspect& suspect : suspects) {
    addRow(suspect);
    // A suspect without an image still has a row, and a gap in the strip, since x moves on either
    // way.
    if (suspect.image.empty()) {
      log::warn("容疑者の画像が設定されていません", suspect.name);
    } else {
      // The row number is taken now, right after addRow(), when the count of rows is this
      // suspect's place counted from 1. Read at the tap, it would be the last row for all icons.
      strip_.addFrame(atlas::CHARA_ICON, suspect.image, {x, 0, 60, 60})
          .setOnTap([this, row = list_.getNumRows()] { list_.scrollToIndex(row, 230ms); });
    }
    x += 85;
  }
  list_.scrollToPosition({});
  Popup::show();
}

void SuspectListPopup::addRow(const Suspect& suspect) {
  Row& row = list_.insertRow(220);
  row.addText(suspect.name, {.x = 70, .y = 200, .fontSize = 24, .maxWidth = 123, .anchorY = 1});
  if (!suspect.image.empty()) {
    row.addFrame(atlas::CHARA_ICON, suspect.image,
                 {.x = 70, .y = 160, .width = 120, .height = 120, .anchorY = 1});
  }
  row.addMarkedText(
      {.text = suspect.profile, .left = 160, .top = 60, .fontSize = 24, .width = 600});
  row.addPanel("line_neon_pink.png", {row.centerX, 218, 860, 90});
}

}  // namespace zq
