/*
 * Lists bonds in a table, each cell with an icon, a level, a name and a progress bar. show()
 * rebuilds the rows from nothing and scrolls back to the start before it opens the popup, so an
 * earlier showing leaves no trace.
 */
#include "view/survey/get_friend_point_popup.hpp"

#include "model/character.hpp"
#include "model/kizuna_event.hpp"
#include "util/audio_manager.hpp"
#include "view/atlases.hpp"
#include "view/progress_bar.hpp"

namespace zq {
namespace {

constexpr double ROW_HEIGHT = 120;
constexpr double COLUMN_WIDTH = 480;

}  // namespace

FriendPointPopup::FriendPointPopup(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("キズナレベル"), .hideQuestionIcon = true}) {
  onTapClose = [this] { hide(); };
}

void FriendPointPopup::show(const std::vector<Bond>& bonds) {
  tableView.deleteAllRows();
  // Steps over pairs: five bonds give rows starting at 0, 2 and 4, and the last row has only a
  // left cell. Cells are centred 240 to either side of the row's middle.
  for (size_t first = 0; first < bonds.size(); first += 2) {
    Row& row = tableView.insertRow(ROW_HEIGHT);
    drawBond(row.addGroup(row.centerX - COLUMN_WIDTH / 2, row.centerY), bonds[first]);
    if (first + 1 < bonds.size()) {
      drawBond(row.addGroup(row.centerX + COLUMN_WIDTH / 2, row.centerY), bonds[first + 1]);
    }
  }
  tableView.scrollToPosition({});
  ui.se.play("audio/se/shock3.mp3");
  Popup::show();
}

void FriendPointPopup::drawBond(View& cell, const Bond& bond) {
  cell.addPanel("3x3_story_popup.png", {.width = COLUMN_WIDTH - 20, .height = ROW_HEIGHT - 10});
  cell.addFrame(atlas::FRIEND_POINT, "icon_chara1", {.x = -185, .scale = 0.85});
  cell.addText(fill("Lv.%d", bond.event.levelNumberAt(bond.event.point)),
               {.x = -145, .y = -18, .fontSize = 26, .color = colors::yellow, .anchorX = 0});
  cell.addText(bond.chara.name,
               {.x = -55, .y = -18, .fontSize = 26, .maxWidth = 250, .anchorX = 0});
  const auto status = bond.event.getPointStatus();
  // Without a point status the bar is drawn full.
  cell.add<ProgressBar>({.sheet = "image/ui/meter/meter_ties.png", .x = 28, .y = 22, .width = 330})
      .setProgress(status ? status->percent : 1);
}

}  // namespace zq
