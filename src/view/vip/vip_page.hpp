// One VIP status: its bonus and its own shop.
#pragma once

#include "model/vip.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class TabBar;

class VipPage : public TitledPopup {
public:
  explicit VipPage(Ui& ui);

  /// Always opens on the bonus.
  void show(Vip vip, Callback<> onHidden = {});

private:
  void showBonus();
  void showShop();
  void showAgreement();

  Vip vip_;
  TabBar& tabs_;
  NineSlice& frame_ = fg.addPanel("3x3_story_popup2.png", {.y = 35, .width = 1040, .height = 380});
  View& content_ = fg.addGroup();
};

}  // namespace zq
