/*
 * Builds the rows of the side menu and carries out what a tap on them does. show() empties the
 * view, adds the player rows, then the developer rows if they apply, and reveals the view last, so
 * a change of user, settings or scene shows at the next opening. A row either hides the menu and
 * lays a scene over the current one, or opens a popup or modal in front. The modals and the
 * delayed cache deletion are given scope_, a child of the view's own scope.
 */
#include "scene/side_menu/side_menu.hpp"

#include "config/settings.hpp"
#include "core/digest.hpp"
#include "core/lists.hpp"
#include "model/app_info.hpp"
#include "model/preference.hpp"
#include "platform/display/stage.hpp"
#include "platform/native/system.hpp"
#include "scene/chara_list.hpp"
#include "scene/game.hpp"
#include "scene/handover.hpp"
#include "scene/present_campaign.hpp"
#include "scene/vantor_product_shop.hpp"
#include "util/audio_manager.hpp"
#include "util/patcher/patch_store.hpp"
#include "view/access_code_input.hpp"
#include "view/modal.hpp"
#include "view/notification_setting.hpp"
#include "view/side_menu.hpp"
#include "view/web_page.hpp"

namespace zq {
namespace {

constexpr int TAPS_TO_ASK_FOR_CODE = 30;

}  // namespace

SideMenu& Game::sideMenu() {
  return part<SideMenu>(*this);
}

// The order of the members in the class matters here: view_ takes its layer from ui_, and both
// developerRows_ and scope_ need view_ to be bound already.
SideMenu::SideMenu(Game& game)
    : game_(game),
      ui_(game.ui),
      view_(ui_.layers.sideMenu.add<SideMenuView>()),
      developerRows_(game, view_),
      scope_(view_.scope().child()) {}

void SideMenu::show() {
  view_.removeRows();
  addPlayerRows();
  // One of the three is enough. A code accepted in askForAccessCode() therefore takes effect here,
  // at the next show().
  if (game_.player.user().isAdmin() || game_.settings.isSimulator || game_.settings.isDebug) {
    developerRows_.add();
  }
  view_.show();
}

void SideMenu::hide() {
  view_.hide();
}

void SideMenu::addPlayerRows() {
  // Makes the tap handler for a row that opens a scene. Params is deduced from the id, so the
  // parameters must fit that scene. The inner lambda copies both, as it runs after this function
  // has returned.
  const auto overlay = [this]<class Params>(SceneId<Params> id, Params params = {}) {
    return [=, this] {
      hide();
      game_.showOverlay(id, params);
    };
  };
  view_.addButtonRow({"お知らせ", [this] { showNews(); }, 24});
  view_.addButtonRow({"ユーザー情報", [this] { showUserInfo(); }});
  const std::string shop = VANTOR_PRODUCT_SHOP_SCENE.name;
  // The row is left out while the shop is the scene or the overlay, so the shop cannot be opened
  // over itself.
  if (game_.scenes.currentId() != shop && game_.scenes.overlayId() != shop) {
    // The shop lies over the current scene here, so the way back only takes the overlay down.
    const auto onBack = [this] { game_.hideOverlay({.effect = SceneEffect::slideRight}); };
    view_.addButtonRow({"ショップへ", overlay(VANTOR_PRODUCT_SHOP_SCENE, {.onBack = onBack})});
  }
  view_.addButtonRow({ui_.tr("通知設定"), [this] { editNotifications(); }});
  view_.addButtonRow({"キャラクター一覧", overlay(CHARA_LIST_SCENE)});
  if (game_.player.user().isPresentCampaignEnabled()) {
    view_.addButtonRow({"プレゼント企画", overlay(PRESENT_CAMPAIGN_SCENE), 24});
  }
  view_.addButtonRow({"スタジオばんとる作品", [this] { showOtherApps(); }, 24});
  addVolumeRows();
  view_.addButtonRow({"引き継ぎ", overlay(HANDOVER_SCENE), 24});
  view_.addButtonRow({"キャッシュ削除", [this] { deleteCache(); }, 20});
}

void SideMenu::addVolumeRows() {
  // onChange sets only the sound itself; the preference is written once, on release.
  view_.addVolumeRow(
      {.title = ui_.tr("BGM音量調整"),
       .volume = ui_.bgm.getVolume(),
       .onChange = [this](double volume) { ui_.bgm.setVolume(volume); },
       .onRelease =
           [this](double volume) { game_.player.preference().update({.bgmVolume = volume}); }});
  view_.addVolumeRow({.title = ui_.tr("SE音量調整"),
                      .volume = ui_.se.getVolume(),
                      .onChange = [this](double volume) { ui_.se.setVolume(volume); },
                      .onRelease =
                          [this](double volume) {
                            game_.player.preference().update({.seVolume = volume});
                            ui_.se.play("audio/se/shock3.mp3");
                          }});
}

void SideMenu::showNews() {
  auto& page = ui_.layers.sideMenu.add<WebPagePopup>(game_.settings.infoUrl);
  // The page is removed only when hiding has finished, as the animation still needs it.
  page.onTapClose = [&page] { page.hide({.onComplete = [&page] { page.removeSelf(); }}); };
  page.show();
}

void SideMenu::showUserInfo() {
  const std::string info = ui_.tr("ユーザー情報など:%s%s%s", game_.player.user().id(),
                                  game_.settings.appVer, getPatchVer(game_.files));
  Popup* dialog = ui_.modal.show(scope_, {.message = info, .buttonLabels = {ui_.tr("閉じる")}});
  if (dialog) {
    // The count lives in the handler, so it starts from 0 with each dialog. Taps 30, 60 and so on
    // ask for the code.
    dialog->fg.setOnTap([this, taps = 0]() mutable {
      if (++taps % TAPS_TO_ASK_FOR_CODE == 0) {
        askForAccessCode();
      }
    });
  }
}

void SideMenu::askForAccessCode() {
  ui_.layers.top.add<AccessCodeInput>([this](const std::string& code) {
    // The settings hold the digest of the code, so the input is hashed before the comparison. A
    // mismatch changes nothing.
    if (!equalSecrets(sha1(code), game_.settings.accessCodeDigest)) {
      return false;
    }
    game_.settings.set(&Settings::isDebug, true);
    game_.player.user().becomeAdmin();
    return true;
  });
}

void SideMenu::editNotifications() {
  const auto edit = [this](std::vector<NotificationSetting> settings) {
    ui_.modal.hide();
    auto& popup = ui_.layers.sideMenu.add<NotificationSettingPopup>();
    popup.fitToScreen();
    // The popup stays, hidden, until its save has answered.
    popup.show(std::move(settings), [this, &popup](const std::vector<NotificationSetting>& edited) {
      // The request belongs to the popup's scope and both handlers use the popup by reference, so
      // it is they who remove it.
      game_.player.user().updateNotificationSettings(
          popup.scope(), edited,
          {.onSuccess = [&popup] { popup.removeSelf(); },
           .onFailure =
               [this, &popup] {
                 ui_.modal.showNotice(scope_, ui_.tr("通知設定の保存に失敗しました"));
                 popup.removeSelf();
               }});
    });
  };
  // Shown before the request, so that an answer that comes at once replaces the message and is not
  // covered by it.
  ui_.modal.showWaitMessage(scope_);
  game_.player.user().syncNotificationSetting(
      scope_,
      {edit, [this] { ui_.modal.showNotice(scope_, ui_.tr("通知設定の取得に失敗しました")); }});
}

void SideMenu::showOtherApps() {
  const auto openStore = [this](int button) {
    // The first address in the list that the device can open, or null, in which case the store
    // button does nothing.
    const auto* url = findIf(game_.settings.appsUrls, [this](const std::string& each) {
      return ui_.system.canOpenUrl(each);
    });
    if (button == 2 && url) {
      ui_.system.openUrl(*url);
    }
  };
  ui_.modal.show(scope_, {.message = ui_.tr("スタジオばんとる作品の説明"),
                          .buttonLabels = {ui_.tr("閉じる"), ui_.tr("ストアへ")},
                          .buttonListener = openStore});
}

void SideMenu::deleteCache() {
  ui_.modal.show(scope_, {.message = "削除中..."});
  // The pause leaves time for the message to appear before the deletion begins.
  scope_.after(400ms, [this] {
    game_.patches().deleteTag("init");
    ui_.modal.show(scope_, {.message = "キャシュを削除しました。\nアプリを再起動して下さい。"});
  });
}

}  // namespace zq
