/*
 * Fills the popup with one chapter's parts and reports the one that is picked. The request is kept
 * in `request_`, where row drawing, scrolling and the Enter key all read it later, so it has to be
 * in place before the first row is inserted. Parts are held back in two ways: some get no row
 * because of their unlock condition, others get a dimmed row with a substitute title. Taps and
 * Enter both end in `onTapPart`, which isn't told whether the part is playable.
 */
#include "view/chapter_select/part_select.hpp"

#include "config/settings.hpp"
#include "model/game_progress.hpp"
#include "view/button.hpp"

namespace zq {
namespace {

// Red is the fallback, so a part type without a case of its own gets a red button.
const char* buttonSheetOf(const Part& part) {
  if (part.type == Part::TYPE_STORY) {
    return "3x3_btn_plain_blue.png";
  }
  return part.type == Part::TYPE_SURVEY ? "3x3_btn_plain_yellow.png" : "3x3_btn_plain_red.png";
}

/// The glowing strip under a row, in the colour of the part's kind.
const char* stripSheetOf(const Part& part) {
  if (part.type == Part::TYPE_STORY) {
    return "line_neon_blue.png";
  }
  return part.type == Part::TYPE_SURVEY ? "line_neon_yellow.png" : "line_neon_pink.png";
}

}  // namespace

void PartList::show(Request request) {
  // The rows draw from `request_`, so the old ones go before it changes. `Request` has reference
  // members and can't be assigned, hence `emplace`, which builds a new one in place.
  list_.deleteAllRows();
  request_.emplace(std::move(request));

  // A part without an unlock condition stays listed. `scrollTo` needs this same filtered list,
  // since it turns a place in it into a row offset.
  std::vector<const Part*> listed = regularParts();
  std::erase_if(listed, [this](const Part* part) {
    return part->unlockConditionId && !request_->unlockConditions.isShown(*part->unlockConditionId);
  });
  for (const Part* part : listed) {
    // The row keeps the part's pointer by value: `listed` ends with this call, but `reloadData`
    // can draw the row again later.
    list_.insertRow(ROW_HEIGHT, [this, part](Row& row) { drawRow(row, *part); });
  }
  scrollTo(listed);

  cover_.removeChildren();
  cover_.addFrame(atlas::CHAPTER_SELECT, request_->chapter.thumbnail);
  addChapterCaption(cover_, request_->chapter, {0, 210});
  badge.setExpire(request_->earlyClearExpire);

  // Drops the listener of an earlier show first, so that one key press isn't handled twice.
  shown_.cancel();
  listenToKeys([this](const KeyEvent& key) { return onKey(key); });
  Popup::show();
}

void PartList::hide(Callback<> onComplete) {
  // The rows stay in the list after hiding, so their pulse is ended here.
  cancelTagged(MARK_PULSE);
  Popup::hide({.onComplete = std::move(onComplete)});
}

std::vector<const Part*> PartList::regularParts() const {
  return request_->chapter.getRegularParts({.includeDebug = ui.settings.isDebug});
}

void PartList::scrollTo(const std::vector<const Part*>& listed) {
  const auto wanted =
      std::ranges::find(listed, request_->partIdToScroll.value_or(""), &Part::partId);
  // Without an id, or with one that isn't listed, the list starts at the top.
  const double rowsAbove = wanted == listed.end() ? 0 : wanted - listed.begin();
  // Stops the last row from scrolling past the bottom edge. With 6 rows this is 6 * 120 - 400 =
  // 320, so the part at index 4 scrolls to 320 and not 480. With 3 rows it is 0 and the list stays
  // put.
  const double furthest = std::max(0.0, sizeOf(listed) * ROW_HEIGHT - LIST_HEIGHT);
  list_.scrollToPosition({0, -std::min(rowsAbove * ROW_HEIGHT, furthest)}, 50ms);
}

void PartList::drawRow(Row& row, const Part& part) {
  const GameProgress& progress = request_->gameProgress;
  // Decides only the look and the marks of the row; the tap handler is set either way.
  const bool isPlayable = ui.settings.forcePartSelect || request_->unlockConditions.checkUnlockPart(
                                                             request_->chapter, part, progress);
  const Color shade = isPlayable ? 1 : 0.8;
  row.addPanel(stripSheetOf(part), {row.centerX, row.centerY + 6, row.size.width, 90}).tint = shade;
  Button& button =
      row.addButton(buttonSheetOf(part), {.x = row.centerX + 10,
                                          .y = row.centerY + 6,
                                          .width = 600,
                                          .height = 96,
                                          .color = shade,
                                          .onTap = [this, &part] { onTapPart(part); }});
  button.setLabelImage(button.addText(isPlayable ? part.title : HIDDEN_TITLE,
                                      {.fontSize = 28, .maxWidth = 360, .color = shade}),
                       -30);
  drawLifeCost(button, progress.getLifeToUse(part));
  if (ui.settings.isDebug) {
    row.addText(part.partId, {.x = row.centerX - 20, .y = 12, .fontSize = 16});
  }
  drawMarks(row, part, isPlayable);
}

void PartList::drawLifeCost(Button& button, int cost) {
  View& price = button.addGroup(218, 2);
  price.addPanel("3x3_bg_price.png", {.width = 116, .height = 60});
  price.addFrame(atlas::COMMON, "icon_life", {.x = -24, .width = 40, .height = 40});
  // The cost is shown as a loss: 5 reads "-5".
  price.addText(std::to_string(-cost), {.x = 20, .fontSize = 24});
}

void PartList::drawMarks(Row& row, const Part& part, bool isPlayable) {
  const GameProgress& progress = request_->gameProgress;
  if (part.partId == progress.lastPlayedPartId()) {
    View& balloon = row.addGroup(row.size.width - 110, 22);
    balloon.addFrame(atlas::COMMON, "balloon_mini_plain",
                     {.width = 200, .height = 44, .color = colors::neonRed});
    balloon.addText(tr("最後に遊んだパート"), {.y = -4, .fontSize = 17, .maxWidth = 170});
  }
  const bool isTrueEnd = part.isEnd && part.endType == Part::END_TYPE_TRUE;
  if (isTrueEnd) {
    View& balloon = row.addGroup(90, 22);
    balloon.addFrame(atlas::COMMON, "balloon_special",
                     {.width = 170, .height = 40, .color = {0.1, 0.7, 0.3}});
    balloon.addText("TRUE END", {.fontSize = 20});
  }
  // The TRUE END balloon reaches down to about y 42 in this corner, so the marks move from 36 to
  // 70 to clear it.
  const Placement left{.x = 66, .y = isTrueEnd ? 70.0 : 36.0};
  if (isPlayable && progress.isNewPart(part)) {
    addPulsingMark(row, "icon_new", left);
  }
  if (isPlayable && progress.isClearedPart(part)) {
    addPulsingMark(row, "icon_clear", left);
  }
}

bool PartList::onKey(const KeyEvent& key) {
  if (key.isPressOf("enter")) {
    shown_.cancel();
    const auto parts = regularParts();
    // Enter picks the part that the list was asked to scroll to, or else the chapter's first
    // regular part.
    if (const auto* wanted = findBy(parts, &Part::partId, request_->partIdToScroll)) {
      onTapPart(**wanted);
    } else if (!parts.empty()) {
      onTapPart(*parts.front());
    }
  }
  // Claims presses of other keys too, while key releases pass on.
  return key.isDown;
}

}  // namespace zq
