// The hub's dealings with the part-time job: its countdown, its shortening and its pay.
#pragma once

#include "model/part_time_job.hpp"

namespace zq {

class ClubRoomTutorial;
class Game;
class JobButton;
class PartTimeFinished;
class View;

class JobDesk {
public:
  JobDesk(Game& game, JobButton& button, View& layer, ClubRoomTutorial& tutorial);

  /// Follows the job timer until the scope is cancelled.
  void follow(Scope& visit);
  /// Without a job the button keeps its look.
  void updateButton();
  void shorten();

private:
  void showPay(const Job& job, const WalletChange& pay);
  void payAgain(int money);
  void explainPay(const WalletChange& pay);
  void explainMoney(Callback<> onHidden);
  void explainTicket();
  Callback<> backToHub();

  Game& game_;
  JobTimer& timer_;
  JobButton& button_;
  ClubRoomTutorial& tutorial_;
  PartTimeFinished& payPopup_;
  View& effects_;
};

}  // namespace zq
