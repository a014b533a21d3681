// The list of giveaways.
#pragma once

#include "model/present_campaign.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class PresentCampaignList : public TitledPopup {
public:
  explicit PresentCampaignList(Ui& ui)
      : TitledPopup(ui, {.title = ui.tr("プレゼント企画一覧"), .hideQuestionIcon = true}) {}

  /// The campaigns must last as long as their rows.
  void setCampaigns(PresentCampaigns& campaigns, Callback<PresentCampaign&> onTapCampaign);
};

}  // namespace zq
