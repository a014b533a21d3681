/*
 * Shows a campaign on the left and its rewards on the right, filled in two steps. `show` stores
 * the listeners and the player's points, draws the summary and opens the popup with an empty
 * reward list; `setRewards` fills that list later. The order matters, because `show` clears the
 * rewards and each reward row is drawn against the points it stored.
 */
#include "view/point_campaign_detail.hpp"

#include "core/dates.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"

namespace zq {
namespace {

constexpr const char* SHORT_DATE = "%m/%d %H:%M";

}  // namespace

PointCampaignDetail::PointCampaignDetail(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("ポイントイベント"),
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addText("キャンペーン報酬", {240, -205, 26});
  // The line is only decoration, so the panel's touch listener is taken off.
  fg.addPanel("line_neon_yellow.png", {240, -178, 420, 90}).touchListener = {};
  // Built once, but the handler looks up `listeners_` at the tap and so reaches those of the
  // latest `show`.
  fg.addButton("3x3_btn_ok_blue.png", {.x = 30,
                                       .y = -255,
                                       .width = 170,
                                       .height = 55,
                                       .label = "達成者リスト",
                                       .fontSize = 22,
                                       .onTap = [this] { listeners_.onTapResult(); }});
  // The pieces added above would otherwise lie over the button.
  closeButton.toFront();
  onTapClose = [this] {
    hide({.onComplete = [this] {
      // The rows go before the callback runs, so a callback that shows the popup again keeps the
      // rewards it fills in.
      rewards_.deleteAllRows();
      listeners_.onHidden.callOnce();
    }});
  };
}

void PointCampaignDetail::show(const PointCampaign& campaign, Listeners listeners) {
  listeners_ = std::move(listeners);
  point_ = campaign.point;
  // Keeps the rewards of another campaign from showing until `setRewards` is called.
  rewards_.deleteAllRows();
  summary_.removeChildren();
  summary_.addText(campaign.title, {.y = -190, .fontSize = 28, .maxWidth = 440});
  summary_.addPanel("line_neon_pink.png", {0, -162, 440, 90});
  summary_.addImage("image/self_ad/" + campaign.thumbnail, {0, -25, 384, 240});
  summary_.addText(tr("期間: %s", formatDateStr(ui.clock, SHORT_DATE, campaign.endAt)),
                   {.y = 122, .fontSize = 22});
  summary_.addText(tr("現在のポイント数:%spt", point_),
                   {.x = -220, .y = 185, .fontSize = 22, .maxWidth = 270, .anchorX = 0});
  summary_.addButton("3x3_btn_plain_yellow.png",
                     {.x = 145,
                      .y = 185,
                      .height = 60,
                      .label = tr("詳細"),
                      .onTap = [this, url = campaign.infoUrl] { showWebViewModal(ui, url); }});
  Popup::show();
}

// Replaces the whole list, so it can be called again with newer rewards; an empty vector leaves
// the list empty.
void PointCampaignDetail::setRewards(const std::vector<PointCampaign::Reward>& rewards) {
  rewards_.deleteAllRows();
  for (const PointCampaign::Reward& reward : rewards) {
    drawReward(rewards_.insertRow(160), reward);
  }
}

void PointCampaignDetail::drawReward(Row& row, const PointCampaign::Reward& reward) {
  row.addPanel("3x3_story_popup2.png", {row.centerX, row.centerY, row.size.width, 154});
  row.addText(
      reward.rewardTitle,
      {.x = 85, .y = 42, .fontSize = 24, .width = 280, .color = colors::yellow, .anchorX = 0});
  row.addText(tr("必要ポイント:%spt", reward.point),
              {.x = 85, .y = 90, .fontSize = 20, .anchorX = 0});
  row.addText(tr("終了期限: %sまで", formatDateStr(ui.clock, SHORT_DATE, reward.rewardEndAt)),
              {.x = 85, .y = 120, .fontSize = 20, .anchorX = 0});
  // Reaching the exact number is enough: with 300 points a reward for 300 can be claimed and one
  // for 301 cannot. The points are compared while drawing, so a change of `point_` alone does not
  // alter rows already drawn.
  if (point_ >= reward.point) {
    row.addFrame(atlas::COMMON, "icon_clear", {48, row.centerY});
    // The handler copies the reward, as the vector given to `setRewards` may be gone by the tap.
    row.addButton("3x3_btn_ok_pink.png",
                  {.x = 470,
                   .y = row.centerY,
                   .width = 150,
                   .height = 45,
                   .label = tr("報酬受取"),
                   .fontSize = 22,
                   .onTap = [this, reward] { listeners_.onTapCampaignForm(reward); }});
  } else {
    // The button still takes taps, to explain why the reward is locked. Its notice is tied to
    // `shown_`, which is cancelled when the popup starts to hide.
    row.addButton("3x3_btn_cancel.png",
                  {.x = 470,
                   .y = row.centerY,
                   .width = 150,
                   .label = tr("条件未達成"),
                   .fontSize = 22,
                   .onTap = [this] {
                     ui.modal.showNotice(
                         shown_, tr("ポイントが足りません。まずはポイントを集めましょう。"));
                   }});
  }
}

}  // namespace zq
