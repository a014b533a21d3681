/*
 * Connects the running game to its server and reports what goes wrong with the account or the
 * save. The constructor hooks patch validation to scene changes; start then begins the login and
 * the product load side by side, each repeating after a failure. A successful login opens the
 * launch address, which takes the same path through openUrl as addresses that arrive later. The
 * callbacks reach the shared game and user through this, and their connections and timers are tied
 * to one scope.
 */
#include "app/session.hpp"

#include "core/lists.hpp"
#include "model/achievement.hpp"
#include "model/app_info.hpp"
#include "model/user.hpp"
#include "scene/account_notices.hpp"
#include "scene/game.hpp"
#include "util/analytics.hpp"
#include "util/device.hpp"
#include "view/app_exit.hpp"
#include "view/blocking_notice.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

// The pause before a failed login or product load is tried again.
constexpr Duration RETRY_DELAY = 3000ms;
// Paces the question that start puts to isRefillMinute. With a longer interval a whole minute
// could pass without being asked about.
constexpr Duration LIFE_CHECK_INTERVAL = 60s;
// Shared by failed links and failed coin transfers, and passed through tr before it is shown.
constexpr char LINK_FAILED[] = "ばんとるゲームとの連携に失敗しました。";

}  // namespace

// Both references point into objects owned elsewhere, so the Game must outlive the Session. The
// two connections are made here rather than in start, so scenes shown before start are covered
// too.
Session::Session(Game& game)
    : game_(game), user_(game.player.user()), scope_(game.device.scheduler) {
  game.scenes.willShow.connect(scope_, [this] { validateBeforeScene(); });
  game.appInfo().blocked.connect(scope_,
                                 [this](const std::string& code) { showBlockingNotice(code); });
}

// The address is stored before logIn because onLoggedIn reads it from the member. The products do
// not wait for the login.
void Session::start(std::string launchUrl, std::optional<FileFault> serverFault) {
  launchUrl_ = std::move(launchUrl);
  game_.device.system.resumed.connect(scope_, [this] { user_.recoverFreeLife(); });
  scope_.every(LIFE_CHECK_INTERVAL, [this] {
    if (user_.isRefillMinute()) {
      user_.recoverFreeLife();
    }
  });
  logIn();
  loadProducts();
  watchTheSave(serverFault);
  user_.loginAnswered.connect(scope_, [this](bool isLogin) {
    if (isLogin) {
      game_.analytics.setUserId(user_.id());
    }
  });
}

void Session::listenToTheSystem() {
  System& system = game_.device.system;
  system.suspended.connect(scope_, [this] { onSuspend(); });
  system.resumed.connect(scope_, [this] { onResume(); });
  system.urlReceived.connect(scope_, [this](const std::string& address) { openUrl(address); });
}

// The scene that is current when willShow fires decides. With the default settings scene.story and
// scene.judge skip the validation, while scene.home goes through it.
void Session::validateBeforeScene() {
  if (!contains(game_.settings.noPatchValidationScenes, game_.scenes.currentId())) {
    game_.appInfo().validate();
  }
}

// The error code doubles as the text key of the message. An old app gets a button to the store and
// maintenance one to its page; for another code no label or action is set here. The lambdas look
// up the address at the tap, not when the notice is built.
void Session::showBlockingNotice(const std::string& errorCode) {
  Ui& ui = game_.ui;
  BlockingNotice::Options notice{.message = ui.tr(errorCode)};
  if (errorCode == AppInfo::ERR_OLD_APP) {
    notice.buttonLabel = ui.tr("ストアへ");
    notice.onTap = [&ui] { ui.system.openUrl(ui.settings.storeUrl()); };
  } else if (errorCode == AppInfo::ERR_MAINTENANCE) {
    notice.buttonLabel = ui.tr("詳細");
    notice.onTap = [&ui] { ui.system.openUrl(ui.settings.maintenanceUrl); };
  }
  game_.appExit().addBlocker("patch_ver");
  ui.layers.top.add<BlockingNotice>(notice);
}

// The order matters: showModal comes first, and isShown then tells whether a modal is up. If one
// is, no further attempt is scheduled from here; otherwise the attempt runs 3 seconds later and
// may come back here after failing again, without a limit on the number of tries.
void Session::retryUnlessBlocked(const std::string& errorCode, Callback<> attempt) {
  game_.appInfo().showModal(errorCode);
  if (!game_.appInfo().isShown()) {
    scope_.after(RETRY_DELAY, std::move(attempt));
  }
}

void Session::logIn() {
  // The game goes on without the server: a new account would take the place of one that the
  // rebuilt save may still hold.
  if (user_.isAccountAwaitingRepair()) {
    // Reads the save's lives, and ends at once without asking the server.
    user_.login(scope_);
    return;
  }
  const auto onFailure = [this](const std::string& errorCode) {
    // An old device ends the attempts, since this branch schedules no retry.
    if (errorCode == User::ERR_OLD_DEVICE) {
      showOldDeviceNotice(game_, game_.settings.handoverHintUrl);
    } else {
      retryUnlessBlocked(errorCode, [this] { logIn(); });
    }
  };
  user_.login(scope_, {[this] { onLoggedIn(); }, onFailure});
}

void Session::watchTheSave(const std::optional<FileFault>& serverFault) {
  Database& db = game_.player.db;
  // The fault is captured by copy because this may run from a notice's callback after start has
  // returned, when its parameter no longer exists.
  const auto tellTheServer = [this, serverFault] {
    if (serverFault) {
      showUnopenedFileNotice(game_, UnopenedData::server, *serverFault);
    }
  };
  // With an unread save the server's fault waits for the callback of the first notice, so the two
  // do not compete for the screen. The account and disk checks below are skipped, along with their
  // listeners.
  if (db.fault()) {
    // Nothing else can be told of a save that is not read: the next start tries it again.
    showUnopenedFileNotice(game_, UnopenedData::save, *db.fault(), scope_.guard(tellTheServer));
    return;
  }
  tellTheServer();
  // The repair is forgotten once the player has been told: a notice that another modal took the
  // place of is shown again at the next start.
  if (user_.isAccountLost()) {
    tellTheLostAccount();
  } else {
    db.forgetRepair();
  }
  // Covers a loss that is discovered later in the run; the check above covers one already known.
  user_.accountLost.connect(scope_, [this] { tellTheLostAccount(); });
  // A disk already refusing writes is reported now, and the listener for later refusals is then
  // left out.
  if (db.hasRefusedWrites()) {
    showFullDiskNotice(game_);
    return;
  }
  // Told after the change that failed, not in the middle of it.
  db.writesRefused.connect(scope_,
                           [this] { scope_.after(0ms, [this] { showFullDiskNotice(game_); }); });
}

void Session::tellTheLostAccount() {
  // Both marks are cleared in the notice's callback rather than before it, so a run that ends
  // earlier keeps them.
  showLostAccountNotice(game_, scope_.guard([this] {
    user_.forgetAccountLoss();
    game_.player.db.forgetRepair();
  }));
}

void Session::onLoggedIn() {
  openUrl(launchUrl_);
  game_.player.achievements().recover();
}

void Session::loadProducts() {
  game_.device.network.tryGet(scope_, "/vantor_products", {}, [this](const Reply& reply) {
    // Success needs both an OK reply and a list in it; anything else goes to the retry.
    if (const JsonReader products = reply.json(); reply.isOk() && products.isList()) {
      user_.coinPassbook.setProducts(products.list(VantorProduct::read));
    } else {
      retryUnlessBlocked(reply.errorCode(), [this] { loadProducts(); });
    }
  });
}

void Session::onSuspend() {
  // The save is uploaded only when the handover id and code are both present.
  if (!user_.handoverId().empty() && !user_.handoverCode().empty()) {
    user_.uploadGameData();
  }
}

void Session::onResume() {
  // A failed session check shows a notice, but the card refresh below is started without waiting
  // for the result.
  user_.syncLoginSession(scope_, [this](const std::string& errorCode) {
    showLostSessionNotice(game_, errorCode, game_.settings.handoverHintUrl);
  });
  user_.syncVKRCards(scope_);
}

void Session::openUrl(const std::string& address) {
  Url url = Url::parse(address);
  // The path picks the action, and an address with another path does nothing.
  if (url.path == "/vkrConnections") {
    linkAccount(url.query["vkrUserId"], url.query["vkrUserToken"]);
  } else if (url.path == "/vkrCoinTransfers") {
    transferCoins(url.query["vkrUserId"], url.query["vkrUserToken"]);
  }
}

void Session::linkAccount(const std::string& vkrUserId, const std::string& vkrUserToken) {
  const auto onSuccess = [this] {
    user_.syncVKRCards(scope_);
    tell(game_.ui.tr("ばんとるゲームと連携しました"));
  };
  const auto onFailure = [this](const std::string& errorCode) {
    // This one code has a message of its own for an account that is already linked; the others
    // share the general failure text.
    tell(game_.ui.tr(errorCode == "連携済" ? "ばんとる連携済" : LINK_FAILED));
  };
  user_.connectVKR(scope_, vkrUserId, vkrUserToken, {onSuccess, onFailure});
}

void Session::transferCoins(const std::string& vkrUserId, const std::string& vkrUserToken) {
  const auto onSuccess = [this](int coins) {
    tell(game_.ui.tr("ばんとるゲームからコイン移動%s枚", coins));
    // The reply brings only the number of coins moved, so the passbook is synced separately.
    user_.syncCoinPassbook();
  };
  user_.transferCoinsFromVKR(scope_, vkrUserId, vkrUserToken,
                             {onSuccess, [this] { tell(game_.ui.tr(LINK_FAILED)); }});
}

void Session::tell(const std::string& message) {
  game_.ui.modal.showNotice(scope_, message);
}

}  // namespace zq
