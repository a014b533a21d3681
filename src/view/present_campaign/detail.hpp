// One giveaway: its conditions and the way to apply.
#pragma once

#include "model/present_campaign.hpp"
#include "view/common_popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class User;

class PresentCampaignDetail : public CommonPopup {
public:
  struct Listeners {
    /// The words for the part that a "clear" condition names.
    std::function<std::string(const CampaignCondition&)> nameOfPart;
    /// The button of a follow or repost condition.
    Callback<const CampaignCondition&> onTapCondition;
    Callback<> onTapApply;
  };

  PresentCampaignDetail(Ui& ui, const User& user);

  /// The campaign must last while it is shown.
  void show(const PresentCampaign& campaign, Listeners listeners);
  /// Shows the conditions as they stand now.
  void update();

private:
  void drawCondition(Row& row, const CampaignCondition& condition);

  const User& user_;
  const PresentCampaign* campaign_ = nullptr;
  Listeners listeners_;
  Text& title_ = fg.addText("プレゼント企画", {.y = -285, .fontSize = 28, .maxWidth = 560});
  Text& description_ =
      fg.addText("", {.y = -205, .fontSize = 20, .width = 700, .align = Align::center});
  TableView& conditions_ = fg.add<TableView>({.y = -2, .width = 640, .height = 240});
  Button& apply_ =
      fg.addButton("3x3_btn_ok_pink.png",
                   {.y = 172, .width = 300, .height = 90, .label = "応募する", .onTap = [this] {
                      listeners_.onTapApply();
                    }});
};

}  // namespace zq
