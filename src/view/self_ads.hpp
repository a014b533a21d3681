// The home screen's list of the game's own announcements.
#pragma once

#include "model/self_ads.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class SelfAdsPopup : public TitledPopup {
public:
  explicit SelfAdsPopup(Ui& ui);

  /// `execAction` carries an action out and answers whether it leads away, which hides the popup.
  void show(const std::vector<SelfAd>& ads, std::function<bool(const std::string&)> execAction);

private:
  void drawRow(Row& row, const SelfAd& ad);

  Text& emptyText_ = fg.addText(tr("現在お知らせはありません"), {.fontSize = 30, .color = 0.7});
  std::function<bool(const std::string&)> execAction_;
};

}  // namespace zq
