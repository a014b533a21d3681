/*
 * Opens a campaign's detail popup in a group of its own and fills in the rewards once they load,
 * with a notice if the loading fails.
 */
#include "scene/point_campaign_popups.hpp"

#include "model/user.hpp"
#include "platform/native/system.hpp"
#include "scene/game.hpp"
#include "view/modal.hpp"
#include "view/point_campaign_detail.hpp"
#include "view/point_campaign_results.hpp"

namespace zq {

// loading_ is a child of the group's scope, so layer_ must stay declared before it.
PointCampaignPopups::PointCampaignPopups(Game& game, View& parent)
    : game_(game),
      layer_(parent.addGroup()),
      detail_(layer_.add<PointCampaignDetail>()),
      loading_(layer_.scope().child()) {}

void PointCampaignPopups::showDetail(const PointCampaign& campaign, Callback<> onHidden) {
  detail_.show(
      campaign,
      {.onHidden =
           [this, onHidden] {
             loading_.cancel();
             onHidden();
           },
       .onTapCampaignForm =
           [this](const PointCampaign::Reward& reward) {
             game_.ui.system.openUrl(reward.getFormUrl(game_.player.user().id()));
           },
       .onTapResult = [this, url = campaign.resultUrl] { layer_.add<PointCampaignResult>(url); }});
  // A repeated showDetail drops the former request first, so late rewards of another campaign
  // cannot land in this detail.
  loading_.cancel();
  game_.player.pointCampaigns().getRewards(
      loading_, campaign,
      [this](const std::vector<PointCampaign::Reward>& rewards) { detail_.setRewards(rewards); },
      [this] {
        game_.ui.modal.showNotice(loading_, game_.ui.tr("イベント情報の取得に失敗しました"));
      });
}

}  // namespace zq
