/*
 * Keeps the job button in step with the JobTimer and pays out when a job ends. follow connects the
 * timer's signals for one visit; a reward first plays an animation, then opens the pay popup, from
 * which a video can pay the money again. The first pays of money and of tickets also open help
 * pages that lead to the shop.
 */
#include "scene/club_room/job_desk.hpp"

#include "config/settings.hpp"
#include "model/tutorial.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/game.hpp"
#include "scene/job_notices.hpp"
#include "scene/tutorial_trips.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "view/club_room/job_button.hpp"
#include "view/club_room/part_time_finished.hpp"
#include "view/club_room/part_time_job_animation.hpp"
#include "view/club_room/tutorial.hpp"
#include "view/modal.hpp"

namespace zq {

JobDesk::JobDesk(Game& game, JobButton& button, View& layer, ClubRoomTutorial& tutorial)
    : game_(game),
      timer_(game.player.jobTimer()),
      button_(button),
      tutorial_(tutorial),
      payPopup_(layer.add<PartTimeFinished>()),
      effects_(layer.addGroup()) {}

void JobDesk::follow(Scope& visit) {
  timer_.actionStateChanged.connect(visit, [this] { updateButton(); });
  // pay is copied but job is held by reference until the animation ends, so the job object has to
  // outlive it.
  timer_.receivedReward.connect(visit, [this](const Job& job, const WalletChange& pay) {
    effects_.add<PartTimeJobAnimation>(pay.fukubikiken > 0,
                                       [this, &job, pay] { showPay(job, pay); });
  });
  // The signal tells only of changes, so the state found on arrival is drawn once here.
  updateButton();
}

void JobDesk::updateButton() {
  if (timer_.getSecondsLeft() > 0s) {
    button_.updateJobTimer(timer_.getSecondsLeft());
  } else if (timer_.action()) {
    button_.finishWorking();
  }
}

void JobDesk::shorten() {
  const auto minutes = game_.settings.partTimeShortenMinutes;
  game_.ui.modal.showNotice(effects_.scope(),
                            game_.ui.tr("アルバイト時間が%d分短縮されました", minutes.count()));
  game_.analytics.logEvent("part_tune_shorten_ad");
  timer_.shorten(minutes);
  // Scheduled after the timer was shortened, so that the notification can follow the new end of
  // the job.
  scheduleJobNotification(game_);
}

void JobDesk::showPay(const Job& job, const WalletChange& pay) {
  payPopup_.show({.job = &job,
                  .rewards = pay,
                  .onTapVideo = [this] { game_.analytics.logEvent("part_time_bonus_up"); },
                  .onSuccessRewardedVideo = [this, pay] { payAgain(pay.money); },
                  .onTapQuestionIcon = [this] { explainMoney({}); },
                  .onHidden = [this] { button_.notWorking(); }});
  explainPay(pay);
}

void JobDesk::payAgain(int money) {
  game_.player.wallet().earn({.money = money});
  game_.ui.modal.showNotice(effects_.scope(),
                            game_.ui.tr("視聴完了しました！報酬を２倍ゲットしました！"));
  game_.ui.se.play("audio/se/kirakira_normal.mp3");
}

void JobDesk::explainPay(const WalletChange& pay) {
  // Both helps are decided at once; the ticket's waits for the money's to close.
  Tutorial& tutorial = game_.player.tutorial();
  // The amount is tested before clearOnce, so a pay without money does not use up the money help;
  // the ticket line works the same way.
  const bool explainsMoney = pay.money > 0 && tutorial.clearOnce("money");
  const bool explainsTicket = pay.fukubikiken > 0 && tutorial.clearOnce("fukubiki");
  if (explainsMoney) {
    explainMoney([this, explainsTicket] {
      if (explainsTicket) {
        explainTicket();
      }
    });
  } else if (explainsTicket) {
    explainTicket();
  }
}

/// The shop leads back to the hub, where the pay popup is still open.
Callback<> JobDesk::backToHub() {
  // Captures the game and not this, so the callback stays valid without the desk.
  return [&game = game_] { game.gotoScene2(CLUB_ROOM_SCENE); };
}

// explainPay passes the ticket help as onHidden; the popup's question icon passes nothing, so
// there the help just closes.
void JobDesk::explainMoney(Callback<> onHidden) {
  tutorial_.show(
      {.pagesId = "money",
       .onHidden = std::move(onHidden),
       .onAction = shopAction(game_, tutorial_, game_.settings.productIdMoney, backToHub())});
}

void JobDesk::explainTicket() {
  tutorial_.show(
      {.pagesId = "fukubikiken",
       .onAction = shopAction(game_, tutorial_, game_.settings.productIdFukubikiken, backToHub())});
}

}  // namespace zq
