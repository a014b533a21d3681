/*
 * Lists the places where a thing can be obtained, with a button on each row that leads there.
 * `show` rebuilds the whole table from the sources, one section after the other; `insertSection`
 * adds the heading and the spacing, and `insertEntry` draws a row and wires its button.
 */
#include "view/club_room/reward_get_conditions.hpp"

#include "view/club_room/costume_parts.hpp"

namespace zq {

RewardGetConditions::RewardGetConditions(Ui& ui, Ways ways)
    : DetailPopup(ui, {.title = ui.tr("獲得場所"), .tableHeight = 390, .tableY = 30}),
      ways_(std::move(ways)) {
  fg.addText(tr("以下から獲得することができます"), {.y = -198, .fontSize = 26});
}

// Works on lists of pointers, none of which may be null, as `draw` gets the object itself. An
// empty list leaves no heading behind. Two entries of height 120 take 70 + 240 + 30 = 340.
template <class List, class Draw>
void RewardGetConditions::insertSection(const char* heading, const List& entries, Draw draw) {
  if (entries.empty()) {
    return;
  }
  tableView.insertRow(70).addText(
      tr(heading), {.x = 10, .y = 40, .fontSize = 28, .color = colors::yellow, .anchorX = 0});
  for (const auto* entry : entries) {
    draw(*entry);
  }
  tableView.insertRow(30);
}

void RewardGetConditions::show(const RewardSources& sources) {
  // Serves both event sections. The button keeps a reference to the event, so the events must
  // outlive the rows.
  const auto drawEvent = [this](const KizunaEvent& event) {
    insertEntry(120, event.name, "イベントページへ", [this, &event] { ways_.toEvent(event); });
  };
  tableView.deleteAllRows();
  tableView.scrollToIndex(1);
  insertSection("ガチャ", sources.fukubikiBoxes, [this](const FukubikiBox& box) {
    insertEntry(90, box.title, "ガチャページへ", ways_.toGacha);
  });
  insertSection("衣装", sources.costumes, [this](const Costume& costume) {
    // The returned line takes the icon as well: it covers 25 to 75, in the space left free before
    // the name at 90.
    addCostumeIcon(insertEntry(120, costume.name, "衣装ページへ", ways_.toCostumes),
                   costume.costumeType, {.x = 50, .width = 50, .height = 50});
  });
  insertSection("キャラストーリー", sources.charaStories, [this](const CharacterStory& story) {
    insertEntry(120, story.name, "キャラストーリーページへ", ways_.toStories);
  });
  insertSection("キャラとの絆", sources.defaultKizunaEvents, drawEvent);
  insertSection("絆イベント", sources.specialKizunaEvents, drawEvent);
  Popup::show();
}

View& RewardGetConditions::insertEntry(double height, const std::string& name, const char* label,
                                       Callback<> go) {
  View& line = addRowPlate(tableView.insertRow(height));
  line.addText(name, {.x = 90, .fontSize = 26, .maxWidth = 520, .anchorX = 0});
  line.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 785, .width = 310, .height = 66, .label = label, .fontSize = 22, .onTap = [this, go] {
         // The way is taken first, and the popup begins to hide after it.
         go();
         hide();
       }});
  return line;
}

}  // namespace zq
