// The home screen's list of the game's own announcements.
#pragma once

#include "model/self_ads.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class SelfAdsPopup : public TitledPopup {
public:
  explicit SelfAdsPopup(Ui& ui);

  /// `execAction` carries an action out; one that leads away hides the popup with the callback it
  /// is given, at the moment its kind calls for.
  using ExecAction = std::function<void(const std::string& action, const Callback<>& hidePopup)>;

  void show(const std::vector<SelfAd>& ads, ExecAction execAction);

private:
  void drawRow(Row& row, const SelfAd& ad);

  Text& emptyText_ = fg.addText(tr("現在お知らせはありません"), {.fontSize = 30, .color = 0.7});
  ExecAction execAction_;
};

}  // namespace zq
