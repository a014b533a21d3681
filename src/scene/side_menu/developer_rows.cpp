/*
 * Fills the side menu with rows for testing: switches, trial ads, grants of money and life, and
 * tools that alter or reset the player's data. Each row carries a callback that works directly on
 * the game's settings, wallet or user. Dialogs and delays run in a scope of their own, a child of
 * the menu view's. Choices of patch and environment are also written to files, while raised bond
 * levels stay in memory.
 */
#include "scene/side_menu/developer_rows.hpp"

#include "model/character.hpp"
#include "model/costume.hpp"
#include "model/item_bag.hpp"
#include "model/part_time_job.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "scene/game.hpp"
#include "util/contact.hpp"
#include "util/device.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/card_list.hpp"
#include "view/device_resource_info.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"
#include "view/side_menu.hpp"
#include "view/tutorial.hpp"

namespace zq {

DeveloperRows::DeveloperRows(Game& game, SideMenuView& view)
    : game_(game), ui_(game.ui), view_(view), scope_(view.scope().child()) {}

// The rows appear in the order of these calls. The environment's name is put into its label here,
// so a later change does not alter the row.
void DeveloperRows::add() {
  view_.addButtonRow({"パッチ変更", [this] { choosePatchChannel(); }, 20});
  view_.addButtonRow({"環境: " + game_.settings.env, [this] { chooseEnvironment(); }});
  addSwitches();
  addAdTrials();
  addGrants();
  addTools();
}

void DeveloperRows::addSwitches() {
  Settings& settings = game_.settings;
  // Each switch is tied to a setting by a pointer to member, through which the loop reads the
  // starting value and the callback writes the new one. Another boolean setting needs only another
  // pair.
  for (const auto& [name, key] : {std::pair{"__isDebug", &Settings::isDebug},
                                  {"__forcePartSelect", &Settings::forcePartSelect},
                                  {"__alertWarn", &Settings::alertWarn}}) {
    // key is captured by an explicit copy because it changes with each turn of the loop, while
    // settings is a reference to the game's own object.
    view_.addSwitchRow(
        {name, settings.*key, [&settings, key = key](bool isOn) { settings.set(key, isOn); }});
  }
  DeviceResourceInfo& monitor = game_.deviceResourceInfo();
  // This switch drives the monitor itself rather than a setting, so its starting position is asked
  // from the monitor.
  view_.addSwitchRow({.title = "デバイスリソース",
                      .isOn = monitor.isShown(),
                      .onChange = [&monitor](bool isOn) { isOn ? monitor.show() : monitor.hide(); },
                      .offLabel = "非表示",
                      .onLabel = "表示"});
}

void DeveloperRows::addAdTrials() {
  view_.addButtonRow({"復帰広告表示", [this] {
                        ui_.ads.showInterstitial(scope_, "resume");
                        view_.hide();
                      }});
  view_.addButtonRow(
      {"動画広告表示", [this] { ui_.ads.tryRewardedVideoWithMessage(scope_, "ヒント", 1, {}); }});
}

void DeveloperRows::addGrants() {
  // Both names are references, so the lambdas that capture them reach the player's own objects,
  // not locals that end with this method.
  User& user = game_.player.user();
  Wallet& wallet = game_.player.wallet();
  row("マネー +1000", [&] { wallet.earn({.money = 1000}); });
  row("ふくびき券 +1000", [&] { wallet.earn({.fukubikiken = 1000}); });
  row("ライフ+100", [&] { user.recoverPaidLife(LifeSource::debug); });
  // Both parts of the life are set together; passing the paid part back unchanged keeps it from
  // being lost.
  row("freeLife+1", [&] { user.setLife(user.freeLife() + 1, user.paidLife()); });
  row("lifeTicket+1", [&] { wallet.earn({.lifeTicket = 1}); });
  // Spends exactly the life there is, then earns the negative of the ticket count. With 7 tickets
  // the wallet earns -7 and ends at 0.
  row("ライフ系0", [&] {
    user.useLifeByAction(user.getTotalLife());
    wallet.earn({.lifeTicket = -wallet.lifeTicket()});
  });
  row("チケット+100", [&] { wallet.earn({.lifeTicket = 100}); });
}

void DeveloperRows::addTools() {
  PlayerState& player = game_.player;
  const auto grantCostumes = [this, &player] {
    const Costumes costumes = Costumes::load(game_.files);
    // One transaction holds the whole batch, so the costumes are not written one by one.
    player.db.transaction([&] {
      for (const Costume& costume : costumes.data) {
        player.itemBag().putInCostume(costume.costumeId, 1);
      }
    });
  };
  const auto shortenJob = [this, &player] {
    // Acts only while a job is running and not yet finished. With 300 seconds left it shortens by
    // 290, which leaves 10.
    if (JobTimer& timer = player.jobTimer(); timer.action() && !timer.getFinishedJob()) {
      timer.shorten(timer.getSecondsLeft() - 10s);
    }
    view_.hide();
  };
  row(
      "チュートリアル全部確認", [this] { showAllTutorials(); }, 20);
  row("衣装全ゲット", grantCostumes, 20, 10ms);
  row(
      "キズナレベルMAX", [this] { raiseBondLevels(); }, 20);
  row("シェア", [this] { tryShare(); });
  row("アルバイト 残り10秒化", shortenJob, 20, 10ms);
  row(
      "チュートリアルリセット", [&player] { player.tutorial().reset(); }, 20);
  // Throws straight out of the tap callback, to exercise what the game does with an uncaught
  // error.
  row(
      "エラーを起こす", [] { throw Error("テスト用のエラーです"); }, 20);
  row(
      "データ初期化", [this] { resetData(); }, 20);
  row(
      "問い合わせメール",
      [this, &player] {
        game_.contact().openMail(player.user().id(), game_.settings.appVer, "purchase");
      },
      24);
  row("VKR連携", [this] { linkAccount(); });
  row("所持カード確認", [this] { showOwnedCards(); });
}

// The shared way to add a tool or grant row, which gives them the same last argument. The rows
// added directly on the view do without it.
void DeveloperRows::row(std::string label, Callback<> onTap, double fontSize, Duration lock) {
  view_.addButtonRow({std::move(label), std::move(onTap), fontSize, lock}, 90);
}

void DeveloperRows::choosePatchChannel() {
  // Button 1 cancels, 2 goes back to the app's version and 3 picks the test channel. With appVer
  // "1.2.0", button 3 gives "test_1.2.0", which is stored; button 2 gives "1.2.0" and removes the
  // stored file.
  const auto choose = [this](int button) {
    if (button == 1) {
      return;
    }
    Settings& settings = game_.settings;
    const auto channel = button == 3 ? std::optional("test_" + settings.appVer) : std::nullopt;
    settings.patchEnv = channel.value_or(settings.appVer);
    storeChoice(Settings::PATCH_ENV_FILE, channel);
    ui_.modal.showNotice(scope_, "パッチを変更しました: " + settings.patchEnv);
  };
  ui_.modal.show(scope_, {.message = "現在のパッチ: " + game_.settings.patchEnv,
                          .buttonLabels = {"キャンセル", "本番にする", "テストにする"},
                          .buttonListener = choose});
}

void DeveloperRows::chooseEnvironment() {
  // Button 3 sets and stores "staging". Button 2 only removes the stored choice and leaves the
  // value in memory as it is, so going back to the default needs the restart that the message asks
  // for.
  const auto choose = [this](int button) {
    if (button == 1) {
      return;
    }
    const auto env = button == 3 ? std::optional<std::string>("staging") : std::nullopt;
    game_.settings.env = env.value_or(game_.settings.env);
    storeChoice(Settings::ENV_FILE, env);
    ui_.modal.show(scope_, {.message = "環境を変更しました。アプリを再起動してください。"});
  };
  ui_.modal.show(scope_, {.message = "環境変更",
                          .buttonLabels = {"キャンセル", "デフォルトに戻す", "ステージ環境に変更"},
                          .buttonListener = choose,
                          .width = 820,
                          .buttonWidth = 230});
}

// No value means no file, so a return to the default leaves nothing behind to override it.
void DeveloperRows::storeChoice(const char* file, const std::optional<std::string>& value) {
  const Path path = game_.device.documents / file;
  // With an error code, remove does not throw, and a file that never existed is no problem. A
  // failed write is only logged, and the choice then holds for this run alone.
  std::error_code ignored;
  if (!value) {
    std::filesystem::remove(path, ignored);
  } else if (!writeFile(path, *value)) {
    log::warn("cannot write", path);
  }
}

// Collects the id of each tutorial in the data file and plays them as one sequence.
void DeveloperRows::showAllTutorials() {
  const auto ids = game_.files.loadJson("json/tutorials.json")["data"].list(
      [](const JsonReader& tutorial) { return tutorial["tutorialId"].text(); });
  // The view gets a group of its own, so one removal at the end takes everything away. The
  // callback must not touch the group after that.
  View& group = ui_.layers.sideMenu.addGroup();
  group.fitToScreen();
  group.add<TutorialView>().show(
      {.tutorialIds = ids, .onHidden = [&group] { group.removeSelf(); }});
}

/// For this run only: the real levels are the server's.
void DeveloperRows::raiseBondLevels() {
  constexpr int HIGHEST_LEVEL = 99;
  // Iterates by reference; a copy of each character would leave the real ones unchanged.
  for (Character& character : game_.player.characters().data) {
    character.level = HIGHEST_LEVEL;
  }
}

void DeveloperRows::tryShare() {
  // Success and failure each end in a notice, so the tester sees which path was taken.
  showShareModal(ui_, scope_,
                 {.shareMessage = "シェアテスト中 " + fill(game_.settings.snsPostUrl, 1),
                  .onSuccess =
                      [this] {
                        log::print("シェアに成功しました");
                        ui_.modal.showNotice(scope_, ui_.tr("シェアありがとうございます"));
                      },
                  .onFailure = [this] { ui_.modal.showNotice(scope_, "シェアに失敗しました。"); }});
}

void DeveloperRows::resetData() {
  ui_.modal.show(scope_, {.message = "削除中..."});
  // The delay lets the message reach the screen before the deletion starts. Locking has to follow
  // the deletion at once, and the restart is what gives the game fresh models.
  scope_.after(400ms, [this] {
    game_.player.db.deleteAll();
    // The models still hold the old state, and would write it back.
    game_.player.db.lock();
    ui_.modal.show(scope_, {.message = "データを削除しました。\n再起動してください。",
                            .buttonLabels = {"OK"}});
  });
}

// On success the coin passbook is synchronised as well. A failure goes only to the log, so nothing
// appears on the screen.
void DeveloperRows::linkAccount() {
  User& user = game_.player.user();
  user.connectVKR(scope_, game_.settings.vkrUserId, game_.settings.vkrUserToken,
                  {[&user] { user.syncCoinPassbook(); },
                   [](const std::string& errorCode) { log::print(errorCode); }});
}

// Shows a wait message, synchronises the cards and then opens the list or explains the failure.
// The list is filled from the user's cards after the synchronisation, not before.
void DeveloperRows::showOwnedCards() {
  const auto onSuccess = [this] {
    ui_.modal.hide();
    auto& list = ui_.layers.sideMenu.add<OwnedCardList>();
    list.fitToScreen();
    // The list removes itself only when its hiding animation is complete; removing it earlier
    // would cut the animation short.
    list.onTapClose = [&list] { list.hide({.onComplete = [&list] { list.removeSelf(); }}); };
    list.show(game_.player.user().ownCards());
  };
  const auto onFailure = [this](const std::string& errorCode) {
    // An account that is not linked gets the text on how to link it, and any other error gets a
    // general failure message.
    const bool isUnlinked = errorCode == User::ERR_VKR_NOT_CONNECTED;
    ui_.modal.showNotice(
        scope_, ui_.tr(isUnlinked ? "ばんとるゲームと連携方法" : "所持カードの取得に失敗しました"));
  };
  ui_.modal.showWaitMessage(scope_);
  // Both callbacks are copied into the lambda, because this method has returned long before the
  // 500 ms are over.
  scope_.after(500ms, [=, this] {
    game_.player.user().syncVKRCards(scope_, {onSuccess, onFailure});
  });
}

}  // namespace zq
