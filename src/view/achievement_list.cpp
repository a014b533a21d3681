/*
 * Shows a player's achievements in a titled popup, one table row for each. Every `show` rewrites
 * the title and rebuilds all rows before it opens the popup, so one instance can serve different
 * players in turn.
 */
#include "view/achievement_list.hpp"

namespace zq {
namespace {

constexpr std::array STARS{"★☆☆", "★★☆", "★★★"};

void drawRow(Row& row, const Achievement& achievement) {
  const auto [width, height] = row.size;
  // Drawn at 0.6 of its colour until the achievement has a date.
  row.addFrame(atlas::COMMON, "icon_money",
               {.x = 80,
                .y = row.centerY,
                .width = 100,
                .height = 100,
                .color = achievement.achievedDate ? 1 : 0.6});
  if (achievement.achievedDate) {
    // Only the part before the first space is shown: "2020-01-05 12:00:00" gives "2020-01-05 獲得".
    row.addText(fill("%s 獲得", split(*achievement.achievedDate, " ").front()),
                {.x = width - 30, .y = 28, .fontSize = 20, .color = 0.7, .anchorX = 1});
  }
  // The clamp keeps the index within the array: level 0 is drawn as 1, and level 5 as 3.
  row.addText(STARS[std::clamp(achievement.level, 1, 3) - 1],
              {.x = 160, .y = 42, .color = colors::yellow, .anchorX = 0});
  row.addText(achievement.name, {.x = 270, .y = 42, .maxWidth = 510, .anchorX = 0});
  row.addText(achievement.description,
              {.x = 160, .y = 74, .fontSize = 24, .width = 630, .anchorX = 0, .anchorY = 0});
  row.add<LineShape>({.from = {0, height - 1}, .to = {width, height - 1}, .color = 0.5});
}

}  // namespace

AchievementList::AchievementList(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("実績一覧"),
                       .panelWidth = 1200,
                       .hideQuestionIcon = true,
                       .hideInfoIcon = true}) {
  onTapClose = [this] { hide(); };
}

void AchievementList::show(const std::vector<Achievement>& achievements,
                           const std::optional<std::string>& userName) {
  setTitle(tr("%sさんの実績一覧", userName ? *userName : tr("お名前未設定")));
  tableView.deleteAllRows();
  for (const Achievement& achievement : achievements) {
    drawRow(tableView.insertRow(150), achievement);
  }
  tableView.scrollToIndex(1);
  // Named with its class, because this class's own `show` hides the inherited one.
  Popup::show();
}

}  // namespace zq
