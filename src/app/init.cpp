#include "app/init.hpp"

#include <fmt/ranges.h>

#include "app/analytics_log.hpp"
#include "app/scenes.hpp"
#include "devtools/scratch.hpp"
#include "model/app_info.hpp"
#include "model/chara_level_actor.hpp"
#include "model/db_migration.hpp"
#include "model/error_report.hpp"
#include "model/first_belongings.hpp"
#include "model/preference.hpp"
#include "model/user.hpp"
#include "platform/native/dialogs.hpp"
#include "scene/game.hpp"
#include "scene/home.hpp"
#include "scene/job_notices.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "util/device.hpp"
#include "util/push_notification.hpp"
#include "view/ads/advertising.hpp"
#include "view/app_exit.hpp"
#include "view/notification.hpp"
#include "view/touch_icon.hpp"

namespace zq {
namespace {

/// As an announcement writes them: a list as "a|b", a number or a flag as its JSON.
SceneTexts readSceneTexts(const JsonReader& params) {
  SceneTexts texts;
  for (const auto& [name, value] : params.members()) {
    if (value.isText()) {
      texts[name] = value.text();
    } else if (value.isList()) {
      texts[name] = fmt::format("{}", fmt::join(value.texts(), "|"));
    } else {
      texts[name] = encodeJson(value.raw());
    }
  }
  return texts;
}

}  // namespace

Init::Init(Game& game, std::string launchUrl, std::optional<FileFault> serverFault)
    : game_(game),
      scope_(game.device.scheduler),
      warningAlert_(game.device.scheduler, game.settings, game.ui.dialogs),
      banners_(game.ui.layers.banners.addGroup()) {
  setDefaultRequestKeys();
  keepAnalyticsLog(scope_, game.analytics, game.device.clock,
                   game.device.options.dataDir / "analytics.log");
  game.analytics.init();
  // What goes wrong before this point is not reported by the game.
  errorHandler_.emplace(game);
  migrate(game.player.db);
  // The patch records are read again on the game's database; in the simulator, for the first time.
  game.downloader();
  if (game.settings.isTestEnabled) {
    runSelfCheck();
  }
  applyVolumes();
  game.ui.advertising.init(game.player, game.scenes);

  session_.emplace(game);
  enterFirstScene();
  // Centred but not scaled: each banner scales itself, so that its place follows the band.
  banners_.moveTo(CONTENT_CENTER);
  addNoticeBanner();
  session_->start(std::move(launchUrl), std::move(serverFault));
  startJobTimer(game, banners_);
  startPushNotifications();
  reportBondFailures();

  game.ui.layers.touches.add<TouchIcon>(game.ui.layers.top);
  game.sideMenu();
  game.device.system.setKeepAwake(true);
  grantFirstBelongings(game.player);

  addLetterboxCovers();
  game.ui.stage.input().keyEvent.connect(scope_,
                                         [this](const KeyEvent& key) { toggleAutoTap(key); });
  game.appExit().init();
  session_->listenToTheSystem();
  game.device.system.exiting.connect(scope_, [this] { game_.player.db.exit(); });
  if (game.settings.isSimulator) {
    runScratch(game);
  }
}

void Init::setDefaultRequestKeys() {
  game_.device.network.defaultKeyValues = {{"gameId", game_.settings.projectName},
                                           {"patchVer", getPatchVer(game_.files)}};
}

void Init::runSelfCheck() {
  // A failure is reported like any other error, and the game starts all the same.
  game_.device.scheduler.protect([&] {
    selfCheck_ = std::make_unique<SelfCheckMode>(game_.player.services, game_.device.documents);
    selfCheck_->run();
  });
}

void Init::applyVolumes() {
  game_.ui.bgm.setVolume(game_.player.preference().bgmVolume());
  game_.ui.se.setVolume(game_.player.preference().seVolume());
}

void Init::enterFirstScene() {
  defineScenes(game_);
  game_.scenes.willShow.connect(
      scope_, [this] { game_.analytics.setCurrentScreen(game_.scenes.currentId()); });
  const Settings::InitialScene& first = game_.settings.initialScene;
  if (first.name != HOME_SCENE.name) {
    game_.ui.ads.showFooters();
  }
  game_.scenes.gotoScene(first.name, readSceneTexts(first.params));
}

/// The short notices of the account: the daily lives, and the goods of a purchase whose reply was
/// lost, which arrive with a later passbook.
void Init::addNoticeBanner() {
  auto& banner = banners_.add<NotificationView>(NotificationView::Kind::life);
  User& user = game_.player.user();
  user.freeLifeRecovered.connect(scope_,
                                 [&banner] { banner.show(banner.tr("ライフが回復しました！")); });
  user.coinPassbook.latePurchasePaid.connect(
      scope_, [&banner] { banner.show(banner.tr("購入した商品が届きました")); });
}

void Init::startPushNotifications() {
  PushNotification& push = game_.pushNotification();
  if (push.onesignalUserId().empty()) {
    return;
  }
  User& user = game_.player.user();
  const auto send = [&user, &push] { user.setOneSignalUserId(push.onesignalUserId()); };
  if (user.isLoggedIn()) {
    send();
  }
  user.loginAnswered.connect(scope_, [send](bool isLogin) {
    if (isLogin) {
      send();
    }
  });
  push.received.connect(scope_, [this](const std::string& message) {
    game_.ui.dialogs.showNotification(APP_TITLE, message);
  });
}

void Init::reportBondFailures() {
  game_.player.kizunaEvents().rankingRefused.connect(
      scope_, [this](const std::string& errorCode) { game_.appInfo().showModal(errorCode); });
  game_.player.charaLevelActor().reportable.connect(
      scope_, [this](const std::string& message, const std::string& detail) {
        game_.errorReport().report(message, detail);
      });
}

void Init::addLetterboxCovers() {
  constexpr double HEIGHT = 500;
  const TapFilter::Options cover{.x = CONTENT_CENTER.x, .height = HEIGHT, .color = BLACK};
  TapFilter& lower = game_.ui.layers.covers.add<TapFilter>(cover);
  TapFilter& upper = game_.ui.layers.covers.add<TapFilter>(cover);
  const auto place = [this, &lower, &upper] {
    upper.y = game_.ui.padding() - HEIGHT / 2;
    lower.y = CONTENT_HEIGHT - upper.y;
  };
  game_.ui.stage.resized.connect(scope_, place);
  place();
}

void Init::toggleAutoTap(const KeyEvent& key) {
  if (!key.isPressOf("enter") || !key.isCommandDown) {
    return;
  }
  if (autoTap_.isPending()) {
    log::print("自動タップ OFF");
    autoTap_.cancel();
  } else {
    log::print("自動タップ ON");
    // Straight to every key listener: a focused text field or a drawn alert does not stop it.
    autoTap_ = scope_.every(120ms, [this] { game_.ui.stage.input().keyEvent.emit({"enter"}); });
  }
}

}  // namespace zq
