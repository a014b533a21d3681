/*
 * Lists the reward for each grade in a popup, one tall row per grade with its condition and
 * prizes. show rebuilds the list from the request and opens the popup; addRow lays out a single
 * grade. addGradeImage is a free function because the result popup uses it for its stamp as well.
 */
#include "view/grade_reward_list.hpp"

#include "model/character.hpp"
#include "model/costume.hpp"

namespace zq {

RewardListPopup::RewardListPopup(Ui& ui)
    : CommonPopup(ui, {.panelWidth = 1080,
                       .panelHeight = 580,
                       .bgSheet = "3x3_bg_with_line_neon_red.png",
                       .closeButtonX = 470,
                       .closeButtonY = -275}) {
  fg.addFrame(atlas::COMMON, "title_icon_bonus", {.x = -120, .y = -270});
  fg.addFrame(atlas::COMMON, "title_bonus_ja", {.x = -30, .y = -270});
  fg.addFrame(atlas::COMMON, "title_list_ja.png", {.x = 65, .y = -270});
  fg.addText(tr("残りターン数"), {.x = -425, .y = -270, .fontSize = 22, .color = 0.8});
  counter_.rotation = -10;
}

void RewardListPopup::show(const Request& request) {
  firstAttemptNote_.isVisible = request.isFirstAttempt;
  helpButton_.onTap = request.onTapInfo;
  list_.deleteAllRows();
  for (const GradeReward& reward : request.rewards) {
    addRow(reward, request);
  }
  // Starts at the top again, wherever the list was left the last time. The rows must be there
  // first.
  list_.scrollToIndex(1);
  Popup::show();
}

void RewardListPopup::addRow(const GradeReward& reward, const Request& request) {
  Row& row = list_.insertRow(280);
  addGradeImage(row, reward.grade, {.x = 100, .y = row.centerY});
  row.addMarkedText({.text = tr("条件: *%d*ターン以上残してクリア", reward.limitTurns),
                     .left = 220,
                     .top = 60,
                     .fontSize = 26,
                     .color1 = colors::yellow});
  if (reward.isNoReward()) {
    row.addText(tr("報酬はありません"), {.x = 220, .y = 160, .fontSize = 28, .anchorX = 0});
  }

  // Each prize present takes the next line, so absent ones leave no gap. All four stand at 123,
  // 163, 203 and 243, which fits the row's 280.
  double y = 123;
  const auto addLine = [&](const char* icon, std::string text, Color color = WHITE) {
    row.addFrame(atlas::COMMON, icon, {.x = 240, .y = y, .scale = 0.2});
    row.addText(std::move(text),
                {.x = 275, .y = y, .fontSize = 24, .maxWidth = 450, .color = color, .anchorX = 0});
    y += 40;
  };
  if (reward.money > 0) {
    addLine("icon_money", tr("マネー: %d 枚", reward.money));
  }
  if (reward.fukubikiken > 0) {
    addLine("icon_ticket", tr("ふくびき券: %d 枚", reward.fukubikiken));
  }
  if (reward.lifeTicket > 0) {
    addLine("icon_life_ticket", tr("ライフチケット: %d 枚", reward.lifeTicket));
  }
  if (const Costume* costume =
          request.costumes.findByCostumeId(reward.secretCostumeId.value_or(""))) {
    const Character* owner = request.characters.findByCharaId(costume->charaId);
    // If the costume's character is not found, the costume is named alone, without brackets.
    addLine("icon_costume", owner ? zq::fill("%s (%s)", costume->name, owner->name) : costume->name,
            {1, 1, 0});
  }
  row.addPanel("line_neon_yellow.png",
               {.x = row.centerX, .y = row.size.height - 2, .width = 740, .height = 90});
}

// Frame names are in lower case, so grade "S" becomes "rank_s". The image is returned so that the
// caller can animate it.
Image& addGradeImage(View& parent, const std::string& grade, const Placement& placement) {
  return parent.addFrame(atlas::COMMON, "rank_" + toLower(grade), placement);
}

}  // namespace zq
