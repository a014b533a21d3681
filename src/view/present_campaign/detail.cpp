/*
 * Shows a campaign's conditions with a check mark on those met, and one button below that either
 * applies or synchronises the progress. `show` takes the campaign and builds the rows; `update`
 * redraws them from the same campaign object when its state has changed.
 */
#include "view/present_campaign/detail.hpp"

#include "config/settings.hpp"
#include "model/user.hpp"
#include "view/modal_variants.hpp"

namespace zq {

PresentCampaignDetail::PresentCampaignDetail(Ui& ui, const User& user)
    : CommonPopup(ui, {.panelWidth = 840, .closeButtonY = -285}), user_(user) {
  fg.addPanel("line_neon_pink.png", {0, -252, 600, 90}).touchListener = {};
  fg.addFrameButton(atlas::COMMON, "btn_help", {.x = -360, .y = -285, .onTap = [&ui] {
                                                  showWebViewModal(
                                                      ui, ui.settings.presentCampaignHintUrl);
                                                }});
  fg.addText("応募条件", {.y = -146, .fontSize = 24, .color = colors::yellow});
}

void PresentCampaignDetail::show(const PresentCampaign& campaign, Listeners listeners) {
  // Only a pointer is kept, and the rows refer to the campaign's conditions, so the campaign must
  // outlive them and its condition list must not be reallocated meanwhile.
  campaign_ = &campaign;
  // Set before the rows are built, as drawing a clear condition calls `nameOfPart`.
  listeners_ = std::move(listeners);
  title_.setText(campaign.title);
  description_.setText(campaign.desc);
  conditions_.deleteAllRows();
  for (const CampaignCondition& condition : campaign.conditions) {
    if (condition.isKnown()) {
      conditions_.insertRow(82, [this, &condition](Row& row) { drawCondition(row, condition); });
    }
  }
  update();
  Popup::show();
}

void PresentCampaignDetail::update() {
  // Without a campaign there is nothing to redraw.
  if (campaign_) {
    conditions_.reloadData();
    apply_.setLabel(campaign_->isAllAchieved() ? "応募する" : "達成状況を同期する");
  }
}

void PresentCampaignDetail::drawCondition(Row& row, const CampaignCondition& condition) {
  const bool isFollow = condition.type == CampaignCondition::FOLLOW;
  const bool isClear = condition.type == CampaignCondition::CLEAR;
  // Whatever is neither a clear nor a follow condition is worded as a retweet; `show` has already
  // left out the unknown ones.
  const std::string task = isClear    ? listeners_.nameOfPart(condition) + "をクリア"
                           : isFollow ? "Twitterでスタジオばんとるをフォロー"
                                      : "指定ツイートをリツイート";
  row.addPanel("3x3_story_popup2.png", {row.centerX, row.centerY, row.size.width, 80});
  row.addFrame(atlas::COMMON, "icon_check", {40, row.centerY}).isVisible = condition.isMet;
  row.addText(
      task,
      {.x = 75, .y = row.centerY, .fontSize = 22, .maxWidth = isClear ? 540 : 375, .anchorX = 0});
  // A clear condition has no button, so its text may be 540 wide instead of 375. A condition that
  // is met loses its button at the next redraw.
  if (!isClear && !condition.isMet) {
    const char* action = isFollow ? "フォローする" : "ツイートする";
    // The label depends on the Twitter login, but the tap reports the condition either way and
    // leaves the login to the listener.
    row.addButton("3x3_btn_ok_blue.png",
                  {.x = row.size.width - 95,
                   .y = row.centerY,
                   .width = 170,
                   .label = user_.isTwitterLoggedIn() ? action : "Twitter連携",
                   .fontSize = 22,
                   .onTap = [this, &condition] { listeners_.onTapCondition(condition); }});
  }
}

}  // namespace zq
