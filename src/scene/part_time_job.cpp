/*
 * Lets the player pick a job, pays for it in lives and starts its timer. The path runs through
 * `selectJob`, the confirmation, `payForJob` and `startJob`; lives are taken first and given back
 * when the timer does not start. The screen closes when `timer_` reports a change of state, not
 * when `startJob` returns. Listeners on `visit` serve the screen while it is shown, while the one
 * on `scope()` settles the payment even later.
 */
#include "scene/part_time_job.hpp"

#include "config/settings.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/job_notices.hpp"
#include "scene/tutorial_trips.hpp"
#include "scene/vantor_product_shop.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "view/back_btn.hpp"
#include "view/club_room/part_time_job.hpp"
#include "view/club_room/part_time_job_confirm.hpp"
#include "view/club_room/tutorial.hpp"
#include "view/life_recovery_popup.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

constexpr char START_FAILED[] = "バイトの開始に失敗しました。";

class PartTimeJobScene : public ContainerScene<PartTimeJobParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // Read before the job music starts, since `willHide` plays it again.
    bgmBefore_ = ui.bgm.currentAudioSource();
    ui.bgm.play("audio/bgm/tansaku1.mp3");
  }

  void didShow() override {
    header_.show({.onBack = comeBack(), .onTapInfoArea = [this] { explain({}); }});
    // The handler takes no phase, so any change of state leads to the club room and calls
    // `onComplete`.
    timer_.actionStateChanged.connect(visit, [this] {
      game.gotoScene2(CLUB_ROOM_SCENE);
      params.onComplete();
    });
    if (player.tutorial().clearOnce("partTime")) {
      explain(1000ms);
    }
  }

  void willHide() override {
    header_.hide();
    confirm_.hide();
    ui.bgm.play(bgmBefore_);
  }

  // Copies `params` now, so the screen reopens with the same `onComplete` after a trip to the
  // shop.
  Callback<> comeBack() {
    return [this, given = params] { game.gotoScene2(PART_TIME_JOB_SCENE, given); };
  }

  /// Its "ショップへ" pages lead to the tickets, as the mall's do.
  void explain(Duration delay) {
    tutorial_.show(
        {.pagesId = "partTime",
         .delay = delay,
         .onAction = shopAction(game, tutorial_, game.settings.productIdFukubikiken, comeBack())});
  }

  // The first check that fails decides the answer. The last one compares total lives: at a cost of
  // 5, 4 lives lead to `offerLives` and 5 to the confirmation.
  void selectJob(const Job& job) {
    if (!timer_.isInitialized()) {
      ui.modal.showNotice(visit, tr("現在バイト準備中です。しばらく時間をおいてお試しください。"));
    } else if (timer_.action() || timer_.isStarting()) {
      ui.modal.showNotice(visit, tr("すでに開始済みのアルバイトがあるため開始できません。"));
    } else if (user_.getTotalLife() < job.lifeToUse) {
      offerLives(job);
    } else {
      // `job` goes by reference from here down to the refund, so the object handed in by `page_`
      // must outlive those callbacks.
      confirm_.show(job, [this, &job] { payForJob(job); });
    }
  }

  void offerLives(const Job& job) {
    const auto toShop = [this] {
      game.gotoScene2(VANTOR_PRODUCT_SHOP_SCENE,
                      {.onBack = comeBack(), .productIdToScroll = game.settings.productIdLife});
    };
    const auto onAnswer = [this, toShop](int button) {
      if (button == 2) {
        recovery_.show({.onTapShop = toShop,
                        .onTapRecoverLife = [this] { user_.recoverPaidLife(LifeSource::ticket); },
                        .effect = PopupEffect::slideLeft});
      }
    };
    ui.modal.show(visit,
                  {.message = tr("アルバイトライフ不足%d/%d", job.lifeToUse, user_.getTotalLife()),
                   .buttonLabels = {tr("キャンセル"), tr("回復する")},
                   .buttonListener = onAnswer});
  }

  void payForJob(const Job& job) {
    // Worked out before paying, while `freeLife()` still holds the old amount. With 3 free lives
    // and a cost of 5 it is 3, so a refund returns 3 free lives and 2 of the other kind.
    const int freeLives = std::min(user_.freeLife(), job.lifeToUse);
    const auto onFailure = [this](const std::string& code) {
      if (code == "invalid_life_action") {
        ui.modal.showNotice(visit, START_FAILED);
      } else if (code == "life_shortage") {
        ui.modal.showNotice(visit, "ライフたがりません");
      }
    };
    user_.useLifeByAction(job.lifeToUse,
                          {[this, &job, freeLives] { startJob(job, freeLives); }, onFailure});
    game.analytics.logEvent("part_time", {{"job_id", job.id}});
  }

  /// The outcome counts even when the player has left the screen by then.
  void startJob(const Job& job, int freeLivesSpent) {
    const auto refund = [this, &job, freeLivesSpent] {
      user_.giveLifeBack(freeLivesSpent, job.lifeToUse - freeLivesSpent);
      ui.modal.showNotice(scope(), START_FAILED);
    };
    // A refused start is refunded at once and returns before the listener below is added, so the
    // lives are not given back twice.
    if (!timer_.startJob(job.id)) {
      refund();
      return;
    }
    // Answers one change only: `started` schedules the notification, any other phase refunds.
    timer_.actionStateChanged.once(scope(), [this, refund](JobTimer::Phase phase, const Job&) {
      phase == JobTimer::Phase::started ? scheduleJobNotification(game) : refund();
    });
  }

  JobTimer& timer_ = player.jobTimer();
  User& user_ = player.user();
  std::string bgmBefore_;

  PartTimeJobView& page_ =
      container.add<PartTimeJobView>([this](const Job& job) { selectJob(job); });
  // Both groups must be declared before `header_`, which is built with references to them.
  View& headerLayer_ = container.addGroup();
  BackBtn& back_ =
      container.add<BackBtn>({.onRelease = [this] { game.gotoScene2(CLUB_ROOM_SCENE); }});
  View& popups_ = container.addGroup();
  Header header_{game, headerLayer_, popups_, {.showInfoArea = true}};
  ClubRoomTutorial& tutorial_ = popups_.add<ClubRoomTutorial>();
  LifeRecoveryPopup& recovery_ = popups_.add<LifeRecoveryPopup>(user_, player.wallet());
  PartTimeJobConfirm& confirm_ = popups_.add<PartTimeJobConfirm>();
};

}  // namespace

void definePartTimeJobScene(Game& game) {
  defineScene<PartTimeJobScene>(game, PART_TIME_JOB_SCENE);
}

}  // namespace zq
