// The campaign points that a lottery draw earned.
#pragma once

#include "model/point_campaign.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class PointCampaignView : public TitledPopup {
public:
  explicit PointCampaignView(Ui& ui);

  void show(const PointCampaigns::Gains& gains, Callback<const PointCampaign&> onTapDetail,
            Callback<> onHidden = {});
};

}  // namespace zq
