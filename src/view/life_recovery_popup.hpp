// The popup that shows the player's lives and leads to more.
#pragma once

#include "view/life_tutorial.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class User;
class Wallet;

/// While it is up, it follows the lives and the tickets by itself.
class LifeRecoveryPopup : public TitledPopup {
public:
  struct Request {
    Callback<> onTapShop;
    Callback<> onTapRecoverLife;
    /// By default the life tutorial.
    Callback<> onTapQuestionIcon;
    PopupEffect effect = PopupEffect::fade;
  };

  LifeRecoveryPopup(Ui& ui, User& user, Wallet& wallet);

  void show(Request request);

private:
  void addRefillBalloon();
  void addTicketRow(Row& row);
  void addShopRow(Row& row);
  void setLife();
  void setTicket();

  User& user_;
  Wallet& wallet_;
  Request request_;

  Text& freeLife_ = fg.addText("", {.x = -130, .y = -155, .fontSize = 32, .anchorX = 0});
  Text& paidLife_ = fg.addText("", {.x = 200, .y = -155, .fontSize = 32, .anchorX = 0});
  Text* ticketCount_ = nullptr;
  Button* ticketButton_ = nullptr;
  LifeTutorial& tutorial_ = add<LifeTutorial>();
};

}  // namespace zq
