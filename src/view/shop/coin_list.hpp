// The popup of the coin shop.
#pragma once

#include "view/shop/reward_list.hpp"

namespace zq {

class CoinShop : public TitledPopup {
public:
  struct Options {
    Callback<const CoinOffer&> onOpenOffer;
    /// Hears the subject: "purchase", "free_coin" or "other".
    Callback<const std::string&> onContact;
  };

  CoinShop(Ui& ui, const Options& options);

  void show(bool hasOffers);
  void setBalance(int coins) { balance_.setText(std::to_string(coins)); }

private:
  void showContact();

  Callback<const std::string&> onContact_;
  Text& balance_ = fg.addText("--", {.x = -400, .y = -185, .fontSize = 36, .anchorX = 0});
  RewardList& rewardList_;
};

}  // namespace zq
