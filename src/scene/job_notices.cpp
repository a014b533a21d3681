#include "scene/job_notices.hpp"

#include "model/part_time_job.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/game.hpp"
#include "util/push_notification.hpp"
#include "view/notification.hpp"

namespace zq {

void startJobTimer(Game& game, View& banners) {
  auto& banner = banners.add<NotificationView>(NotificationView::Kind::wide);
  JobTimer& timer = game.player.jobTimer();
  const auto announce = [&game, &banner, &timer] {
    if (timer.getFinishedJob() && game.scenes.currentId() != CLUB_ROOM_SCENE.name) {
      banner.show(game.ui.tr("アルバイトが完了しました！報酬を受け取りに行きましょう！"),
                  [&game] { game.gotoScene2(CLUB_ROOM_SCENE); });
    }
  };
  timer.init(banner.scope().guard(announce));
  timer.actionStateChanged.connect(banner.scope(),
                                   [announce, &banner](JobTimer::Phase phase, const Job&) {
                                     if (phase == JobTimer::Phase::finished) {
                                       announce();
                                     } else if (phase == JobTimer::Phase::clear) {
                                       banner.hide();
                                     }
                                   });
}

void scheduleJobNotification(Game& game) {
  if (const auto& action = game.player.jobTimer().action()) {
    game.pushNotification().schedule(
        "partTimeJob", action->endTimestamp,
        "アルバイトが終了しました。アルバイトページに行って報酬を確認しよう♪");
  }
}

}  // namespace zq
