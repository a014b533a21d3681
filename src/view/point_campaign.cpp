/*
 * Lists the gains of a draw, one row per campaign, with the current total, the points just earned
 * and a button to the details. Each `show` rebuilds the rows and the close handler, so nothing of
 * an earlier draw is left. The caller hears of the closing only after the popup has faded out.
 */
#include "view/point_campaign.hpp"

#include "util/audio_manager.hpp"

namespace zq {

PointCampaignView::PointCampaignView(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("ポイントイベント"),
                       .hideQuestionIcon = true,
                       .hideInfoIcon = true,
                       // Moved down under its line, and cut so as to end inside the panel.
                       .tableHeight = 370,
                       .tableY = 45}) {
  fg.addText("ポイントをゲットしました！", {.y = -180, .fontSize = 28});
}

void PointCampaignView::show(const PointCampaigns::Gains& gains,
                             Callback<const PointCampaign&> onTapDetail, Callback<> onHidden) {
  tableView.deleteAllRows();
  for (const auto& [id, gain] : gains) {
    // A gain without a campaign has no title or total to show and gets no row.
    if (!gain.campaign) {
      continue;
    }
    const PointCampaign& campaign = *gain.campaign;
    Row& row = tableView.insertRow(150);
    row.addPanel("3x3_story_popup.png", {row.centerX, row.centerY, row.size.width, 146});
    row.addFrame(atlas::COMMON, "icon_event_halloween", {85, row.centerY});
    row.addText(campaign.title, {.x = 160, .y = 38, .fontSize = 26, .maxWidth = 520, .anchorX = 0});
    row.addText(fmt::format("現在のポイント: {}", campaign.point),
                {.x = 160, .y = 80, .fontSize = 22, .anchorX = 0});
    row.addText(fmt::format("手に入れたポイント数: {}", gain.point),
                {.x = 160, .y = 112, .fontSize = 22, .color = colors::yellow, .anchorX = 0});
    // The tap handler holds its own copy of the campaign, so it does not depend on `gains` after
    // `show` returns.
    row.addButton("3x3_btn_ok_pink.png",
                  {.x = row.size.width - 140,
                   .y = row.centerY,
                   .width = 220,
                   .height = 68,
                   .label = "イベント詳細",
                   .onTap = [campaign, onTapDetail] { onTapDetail(campaign); }});
  }
  onTapClose = [this, onHidden] { hide({.onComplete = onHidden}); };
  // Qualified because this class's own `show` hides the inherited one.
  Popup::show();
  ui.se.play("audio/se/kiran.mp3");
}

}  // namespace zq
