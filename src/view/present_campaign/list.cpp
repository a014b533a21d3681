/*
 * Fills the popup's table with one row for each campaign: its title, its description, the deadline
 * and a button that hands the campaign back to the caller.
 */
#include "view/present_campaign/list.hpp"

namespace zq {

void PresentCampaignList::setCampaigns(PresentCampaigns& campaigns,
                                       Callback<PresentCampaign&> onTapCampaign) {
  // The old rows go first, so a second call replaces the list instead of adding to it.
  tableView.deleteAllRows();
  for (PresentCampaign& campaign : campaigns.data) {
    Row& row = tableView.insertRow(220);
    row.addPanel("3x3_story_popup2.png", {row.centerX, row.centerY, row.size.width, 214});
    row.addPanel("line_neon_pink.png", {row.centerX, 66, 800, 90});
    row.addText(campaign.title, {.x = row.centerX, .y = 38, .fontSize = 28, .maxWidth = 800});
    row.addText(campaign.desc,
                {.x = 30, .y = 85, .fontSize = 22, .width = 800, .anchorX = 0, .anchorY = 0});
    row.addText(tr("応募期限: %s", campaign.endAt),
                {.x = 30, .y = 182, .fontSize = 20, .color = colors::neonYellow, .anchorX = 0});
    // The button holds a reference into `campaigns.data`, so the elements must also stay in place,
    // not merely exist, while the rows stand.
    row.addButton("3x3_btn_ok_pink.png",
                  {.x = row.size.width - 90,
                   .y = 162,
                   .width = 140,
                   .height = 80,
                   .label = tr("詳細"),
                   .onTap = [&campaign, onTapCampaign] { onTapCampaign(campaign); }});
  }
}

}  // namespace zq
