/*
 * Draws a user's profile as three rows of one table: the name, the achievements and the VIP
 * characters. `setContent` clears the table and draws all of it again, so it has to be called
 * whenever the content changes. `addSection` supplies the plate and caption of a row, the drawing
 * methods fill it, and taps go out through `actions_`.
 */
#include "view/club_room/user_profile.hpp"

#include "model/character.hpp"
#include "view/club_room/costume_parts.hpp"

namespace zq {
namespace {

// The width of one column in both strips. The strip of 740 has room for 7 achievements (735)
// before it must scroll, and the one of 940 for 8 characters (840).
constexpr double ICON_PITCH = 105;

// Draws nothing for a null character or one without an icon.
void addIcon(View& parent, const Character* chara, Vec2 at) {
  if (chara && chara->icon) {
    parent.addFrame(atlas::CHARA_ICON, *chara->icon, {.x = at.x, .y = at.y, .scale = 0.5});
  }
}

/// A strip for icons that scrolls sideways when they are many.
HorizontalTableView& addStrip(View& line, double width) {
  // `x` is the centre, so the strip begins at 30 whatever its width. At 740 it ends at 770, short
  // of the row's button, which starts at 790.
  return line.add<HorizontalTableView>(
      {.x = 30 + width / 2, .y = 20, .width = width, .height = 116});
}

}  // namespace

UserProfile::UserProfile(Ui& ui, Actions actions)
    : DetailPopup(
          ui,
          {.title = ui.tr("プロフィール"), .panelWidth = 1200, .panelHeight = 580, .panelY = -35}),
      actions_(std::move(actions)) {}

void UserProfile::setContent(const Content& content) {
  tableView.deleteAllRows();
  drawUser(content);
  drawAchievements(content.achievementCount);
  drawVips(content.vips);
}

View& UserProfile::addSection(double height, const char* caption, Vec2 captionAt) {
  View& line = addRowPlate(tableView.insertRow(height));
  // Captions are translated here, so callers pass the untranslated text.
  line.addText(tr(caption),
               {.x = captionAt.x, .y = captionAt.y, .fontSize = 22, .color = 0.7, .anchorX = 0});
  return line;
}

void UserProfile::addRowButton(View& line, const char* label, Callback<> onTap) {
  line.addButton("3x3_btn_ok_pink.png",
                 {.x = 880, .width = 180, .label = tr(label), .onTap = onTap});
}

void UserProfile::drawUser(const Content& content) {
  View& line = addSection(130, "ユーザー名", {150, -26});
  addIcon(line, content.iconChara, {80, 0});
  // The placeholder stands in for a name that is absent, not for one that is empty.
  line.addText(content.userName ? *content.userName : tr("未設定"),
               {.x = 150, .y = 16, .maxWidth = 610, .anchorX = 0});
  addRowButton(line, "編集", actions_.onTapProfile);
}

void UserProfile::drawAchievements(int count) {
  View& line = addSection(200, "所持実績", {35, -64});
  HorizontalTableView& strip = addStrip(line, 740);
  // The icons are all alike; the count alone decides how many there are.
  for (int i = 0; i < count; ++i) {
    Row& cell = strip.insertCol(ICON_PITCH);
    cell.addFrame(atlas::COMMON, "icon_1st", {cell.centerX, cell.centerY});
  }
  if (count == 0) {
    line.addText(tr("実績を所持していません"), {.x = 35, .y = 15, .fontSize = 24, .anchorX = 0});
  }
  addRowButton(line, "もっと見る", actions_.onTapAchievement);
}

void UserProfile::drawVips(const std::vector<VipIcon>& vips) {
  View& line = addSection(200, "VIPキャラ一覧", {35, -64});
  line.addText(tr("アイコンタップでVIPページへ"),
               {.x = 965, .y = -64, .fontSize = 20, .color = 0.7, .anchorX = 1});
  HorizontalTableView& strip = addStrip(line, 940);
  for (const VipIcon& vip : vips) {
    Row& cell = strip.insertCol(ICON_PITCH);
    addIcon(cell, vip.chara, {cell.centerX, cell.centerY});
    // Added after the icon, so it lies over it, and it is drawn even when the icon is lacking.
    cell.addFrame(atlas::CLUB_ROOM, "frame_vip", {cell.centerX, cell.centerY});
    // The id is copied into the handler, because `vips` belongs to the caller's content and may be
    // gone by the time of the tap.
    cell.setOnTap([this, id = vip.vipId] { actions_.onTapVip(id); });
  }
  if (vips.empty()) {
    // Without VIPs the strip stays empty, and this text, which may use nearly its full width,
    // takes its place.
    line.addText(tr("VIPのとり方"), {.x = 35, .y = 5, .fontSize = 24, .width = 930, .anchorX = 0});
  }
}

}  // namespace zq
