// One point campaign: its picture, the player's points and the rewards on offer.
#pragma once

#include "model/point_campaign.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class PointCampaignDetail : public TitledPopup {
public:
  struct Listeners {
    Callback<> onHidden;
    Callback<const PointCampaign::Reward&> onTapCampaignForm;
    Callback<> onTapResult;
  };

  explicit PointCampaignDetail(Ui& ui);

  /// The rewards follow when they are known.
  void show(const PointCampaign& campaign, Listeners listeners);
  void setRewards(const std::vector<PointCampaign::Reward>& rewards);

private:
  void drawReward(Row& row, const PointCampaign::Reward& reward);

  View& summary_ = fg.addGroup(-320, 0);
  TableView& rewards_ = fg.add<TableView>({.x = 240, .y = 35, .width = 570, .height = 400});
  Listeners listeners_;
  int point_ = 0;
};

}  // namespace zq
