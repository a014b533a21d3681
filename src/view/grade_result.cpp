/*
 * Shows the turns left, the grade and the rewards of a cleared stage. show fills in texts and
 * reward rows, then opens the popup; the grade is stamped on when the opening has finished. The
 * "OK!" button leads to confirm, which hides the popup and then calls back.
 */
#include "view/grade_result.hpp"

#include "model/costume.hpp"
#include "util/audio_manager.hpp"
#include "view/grade_reward_list.hpp"

namespace zq {

GradeResultPopup::GradeResultPopup(Ui& ui, const std::string& title)
    : TitledPopup(ui, {.title = title,
                       .panelWidth = 1050,
                       .panelHeight = 530,
                       .bgSheet = "3x3_bg_with_line_neon_red.png",
                       .bgColor = BLACK,
                       .hideClose = true,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addText(tr("残りターン数"), {.x = -220, .y = -180, .fontSize = 26, .anchorX = 1});
  fg.addText(tr("今回の成績は･･･"), {.x = 120, .y = -180, .fontSize = 26, .anchorX = 1});
  fg.addText(tr("でした！"), {.x = 265, .y = -180, .fontSize = 26, .anchorX = 0});
  fg.addButton(
      "3x3_btn_ok_pink.png",
      {.y = 190, .width = 220, .height = 68, .label = tr("OK!"), .onTap = [this] { confirm(); }});
  // The grade area is a member and so is older than the texts and the button added here. Without
  // this they would cover the stamp.
  gradeArea_.toFront();
}

void GradeResultPopup::show(const GradeReward& reward, int turn, const Costumes& costumes,
                            Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  heading_.setText(reward.grade.empty() ? "" : tr("〜%sランク報酬〜", reward.grade));
  noReward_.isVisible = reward.isNoReward();
  listRewards(reward, costumes);
  turnText_.setText(std::to_string(turn));
  // Takes away the stamp of an earlier showing.
  gradeArea_.removeChildren();

  // The tiles drift without end, so they exist only while they can be seen.
  tiles_.remove();
  tiles_ = bg.addRepeatMoveImage("image/ui/repeat_tile/tilepattern_1.png",
                                 {.height = CONTENT_HEIGHT, .alpha = 0.2}, Size{350, 350});
  // The grade is copied, because the opening ends after show has returned and the reward may be
  // gone by then.
  Popup::show({.onComplete = [this, grade = reward.grade] { stamp(grade); }});
}

void GradeResultPopup::listRewards(const GradeReward& reward, const Costumes& costumes) {
  struct Entry {
    const char* icon;
    const char* format;
    std::string label;
    int count;
  };
  std::vector<Entry> entries{{"icon_money", "%s: %d枚", "マネー", reward.money},
                             {"icon_ticket", "%s: %d枚", "ふくびき券", reward.fukubikiken},
                             {"icon_life_ticket", "%s: %d枚", "ライフチケット", reward.lifeTicket}};
  if (const Costume* costume = costumes.findByCostumeId(reward.secretCostumeId.value_or(""))) {
    // A costume has no amount of its own; the count of 1 gets it past the filter below.
    entries.push_back({"icon_costume", "%s: %d個", costume->name, 1});
  }
  // Empty rewards go before the row height is worked out from the number left. In a list 190 high,
  // three rows keep the full 60 and four get 47.5 each.
  std::erase_if(entries, [](const Entry& entry) { return entry.count <= 0; });

  list_.deleteAllRows();
  for (const auto& [icon, format, label, count] : entries) {
    // Four rows close up, so that the last is not hidden below the edge.
    Row& row = list_.insertRow(std::min(60.0, list_.height() / sizeOf(entries)));
    row.addFrame(atlas::COMMON, icon, {.x = 250, .y = row.centerY, .scale = 0.2});
    row.addText(tr(format, label, count),
                {.x = 290, .y = row.centerY, .fontSize = 24, .anchorX = 0});
  }
}

void GradeResultPopup::stamp(const std::string& grade) {
  // A reward without a grade gets neither stamp nor sound, just as show leaves its heading blank.
  if (grade.empty()) {
    return;
  }
  addGradeImage(gradeArea_, grade, {.scale = 15, .alpha = 0})
      .animate({.alpha = 1, .scale = 1, .time = 1000ms, .easing = outBounce});
  // The sound comes halfway through the one-second drop from 15 times the size.
  shown_.after(500ms, [this, grade] {
    ui.se.play(grade == "S" ? "audio/se/shingi_choice_good.mp3" : "audio/se/notification.mp3");
  });
}

void GradeResultPopup::confirm() {
  // Taps during the closing are ignored, so the callback is not asked for twice. The tiles stay
  // until the popup is hidden, then stop drifting.
  if (isShown()) {
    hide({.onComplete = [this] {
      tiles_.remove();
      onHidden_.callOnce();
    }});
  }
}

}  // namespace zq
