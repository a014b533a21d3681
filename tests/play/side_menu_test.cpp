// The side menu: volumes, notifications, its rows, the admin code and the developer rows.
#include "scene/side_menu/side_menu.hpp"

#include <nlohmann/json.hpp>

#include "core/digest.hpp"
#include "core/lists.hpp"
#include "model/character.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "platform/widget/scroll_view.hpp"
#include "platform/widget/slider.hpp"
#include "scene/empty.hpp"
#include "support/driver.hpp"
#include "util/audio_manager.hpp"
#include "view/modal.hpp"
#include "view/notification_setting.hpp"

namespace zq {
namespace {

using testing::EndsWith;

// Starts the game and opens the menu over an empty scene, with idle ads off so that none comes up
// during a test. Since it starts the game each time, a second call also serves as a restart on the
// same save.
void openMenu(Driver& device) {
  device.configure("__isIdleAdsEnabled", "false");
  device.startAt("scene.empty");
  device.game().sideMenu().show();
  device.wait(200ms);
}

// Types into the field whose shown text matches. The characters go to what the field already
// holds, so an empty string just gives it the focus.
void enter(Driver& device, const Finder& field, const std::string& characters) {
  device.wait(300ms);
  // Bounds are measured from the content's corner while tapAt counts from its centre, hence the
  // subtraction.
  const Vec2 at = device.waitFor(field).contentBounds().center() - CONTENT_CENTER;
  device.tapAt(at.x, at.y);
  device.type(characters);
}

/// From the handover's top page: opens the restore screen and fills in the id and the code.
void fillInCode(Driver& device, const std::string& id, const std::string& code) {
  device.tap(text("引き継ぎコード入力"));
  // Each field, drawn before its label, shows the label's text until it is filled in.
  enter(device, text("引き継ぎID").nth(0), id);
  // The id typed just before no longer shows its label, but this field is still empty and can be
  // found by its own.
  enter(device, text("引き継ぎコード").nth(0), code);
}

/// On a new device: opens the handover's restore screen and fills in the id and the code.
void fillInRestore(Driver& next, const std::string& id, const std::string& code) {
  openMenu(next);
  next.tap(text("引き継ぎ"));
  fillInCode(next, id, code);
}

/// The new device plays on the old one's account, with the money earned there.
void expectHandedOver(Driver& next, Driver& old, int money) {
  // Opening the menu starts the device again, so the money and the id checked here come from the
  // restored save and not from memory left by the restore.
  openMenu(next);
  EXPECT_EQ(next.player().wallet().money(), money);
  EXPECT_TRUE(next.player().user().isLoggedIn());
  EXPECT_EQ(next.player().user().id(), old.player().user().id());
}

/// In the shop: buys a big life pack whose purchase the server holds, so that it stays out.
void buyWhileTheServerHoldsThePurchase(Play& device) {
  // Takes a Play and not a Driver because it needs the server. It returns with the wait message
  // up; the caller has to call heal() to let the purchase end.
  device.configure("__isIdleAdsEnabled", "false");
  device.startAt("scene.vantor_product_shop");
  device.server.stall("/productPurchases");
  device.tap(frame("ライフ大"));
  device.tap(text("購入する"));
  device.waitFor(text("しばらくお待ち下さい..."));
}

/// A message from outside takes the wait message's place; then the side menu's handover screen
/// is asked for a code.
void askForACodeThroughTheMenu(Driver& device) {
  // The wait message would cover the menu, so the notice takes its place and is then closed. The
  // purchase itself stays out all the while.
  device.ui().modal.showNotice(device.game().scope, "お知らせ");
  device.tap(text("閉じる"));
  device.game().sideMenu().show();
  device.wait(200ms);
  device.tap(text("引き継ぎ"));
  device.waitForScene("scene.handover");
  // The same words stand on the page twice; the second is the one that opens the form.
  device.tap(text("引き継ぎコード発行").nth(1));
  enter(device, text("半角英数字(15文字以内)"), "moving_on");
  // Returns at once, so that callers can see what happens while the code is not there yet.
  device.tap(text("コード発行"));
}

using SideMenuPlay = Play;

TEST_F(SideMenuPlay, VolumesAndNotificationSettingsAreKept) {
  openMenu(*this);
  screenshot("side_menu");
  EXPECT_FALSE(sees(text("パッチ変更")) || sees(text("プレゼント企画")));
  const Box music = waitFor(any<Slider>("the music's slider").nth(0)).contentBounds();
  // The knob starts at the right end, its centre half the slider's height in from the edge.
  // Dropping it in the middle gives the volume of 0.5 that is checked after the restart.
  drag(Vec2{music.right() - music.height / 2, music.center().y} - CONTENT_CENTER,
       music.center() - CONTENT_CENTER);
  // Counts the popups in the menu's layer by type. Their number tells when one has really been
  // removed, which a text on the screen would not.
  const auto popups = [this] {
    return std::ranges::count_if(ui().layers.sideMenu.children(), [](const auto& child) {
      return dynamic_cast<const NotificationSettingPopup*>(child.get()) != nullptr;
    });
  };
  tap(text("通知設定"));
  tap(text("OFF").nth(1));
  screenshot("notification_settings");
  server.stall("/notificationSettings");
  tap(frame("btn_close"));
  wait(1s);
  EXPECT_EQ(popups(), 1) << "the popup waits for its save";
  server.heal();
  // A wait of zero lets the answer that has just been released be handled before the popups are
  // counted.
  wait(0ms);
  EXPECT_EQ(popups(), 0);
  EXPECT_EQ(server.sql("SELECT kind FROM notification_settings WHERE NOT is_on").at(0).text(0),
            "イベントの通知");
  tap(text("通知設定"));
  waitFor(text("OFF"));
  // With the connection dropped the save fails at once. The popup closes all the same and a
  // message tells of the failure.
  server.drop("/notificationSettings");
  tap(frame("btn_close"));
  waitFor(text("通知設定の保存に失敗しました"));
  EXPECT_EQ(popups(), 0);
  server.heal();

  // Without a path every request fails, so this start runs offline and the volume has to come from
  // the device's own save.
  server.drop();
  openMenu(*this);
  EXPECT_EQ(ui().bgm.getVolume(), 0.5);
  tap(text("通知設定"));
  waitFor(text("通知設定の取得に失敗しました"));
  // Logged out, the menu asks nothing of the server.
  EXPECT_EQ(logged.takeWarnings({"User:isPresentCampaignEnabled", "User:syncNotificationSetting"}),
            std::vector<std::string>{});
}

TEST_F(SideMenuPlay, EveryShapeOfWindowShowsItsButtonsWholeAndEachOpeningStartsAtTheTop) {
  openMenu(*this);
  // Closed first, because each round opens the menu itself after the window has its new shape.
  game().sideMenu().hide();
  // A wide window, a narrow 4:3 one and a very wide one, since the visible area beside the content
  // differs with each.
  for (const Size window : {Size{1280, 720}, Size{960, 720}, Size{1680, 720}}) {
    SCOPED_TRACE(window.width);
    resize(window);
    game().sideMenu().show();
    wait(200ms);
    const Box shown = ui().stage.visibleArea();
    const Box button = waitFor(text("お知らせ")).parent()->contentBounds();
    // The button has to end at the edge of the visible area, which moves with the window, and stay
    // below the top by the stage's padding.
    EXPECT_NEAR(button.right(), shown.right(), 1);
    EXPECT_GE(button.y, shown.y + ui().padding());

    // A swipe up the menu's list.
    const Vec2 list =
        ScrollView::around(waitFor(text("お知らせ")))->contentBounds().center() - CONTENT_CENTER;
    drag(list, list - Vec2{0, 500});
    wait(1s);
    EXPECT_TRUE(sees(text("キャッシュ削除")));
    game().sideMenu().hide();
    wait(300ms);
    game().sideMenu().show();
    wait(200ms);
    // The list was left scrolled down. Back at the same height, the button shows that reopening
    // resets the scroll position.
    EXPECT_NEAR(waitFor(text("お知らせ")).parent()->contentBounds().y, button.y, 1);
    game().sideMenu().hide();
    wait(300ms);
  }
}

TEST_F(SideMenuPlay, RowsLeadToTheirScreensAndPages) {
  // Without this flag the campaign's row is left out of the menu, as the first test checks.
  configure("__isPresentCampaignEnabled", "true");
  openMenu(*this);
  tap(text("お知らせ"));
  waitFor(text("ザルメノア、開幕"));
  wait(300ms);
  screenshot("news");
  tap(frame("btn_close"));
  tap(text("スタジオばんとる作品"));
  tap(text("ストアへ"));

  for (const auto& [row, overlay] : {std::pair{"キャラクター一覧", "scene.chara_list"},
                                     {"プレゼント企画", "scene.present_campaign"},
                                     {"ショップへ", "scene.vantor_product_shop"}}) {
    tap(text(row));
    waitForScene(overlay);
    // The row's screen has taken the menu's place, so the menu is opened again over it for the
    // next row.
    game().sideMenu().show();
    wait(200ms);
  }
  // The menu now lies over the shop, and leaves out the row that would lead to where the player
  // already is.
  EXPECT_FALSE(sees(text("ショップへ")));

  tap(text("引き継ぎ"));
  tap(text("お問い合わせ"));
  wait(1s);
  EXPECT_EQ(game().scenes.overlayId(), "");
  // The first address comes from the store button tapped earlier, the second from the handover's
  // contact row, which also carries the user's id.
  EXPECT_THAT(device().system.openedUrls,
              testing::ElementsAre(EndsWith("/apps"), EndsWith("handover_request?userId=1")));

  game().sideMenu().show();
  tap(text("キャッシュ削除"));
  waitFor(text("削除しました"));
  EXPECT_FALSE(isFile(device().documents / "downloaded_files_init.json"));
}

TEST_F(SideMenuPlay, ThirtyTapsAndTheRightCodeMakeAnAdmin) {
  // The configuration holds the digest and not the code itself. Values are given as JSON, so
  // dump() puts the quotes around the string.
  configure("__accessCodeDigest", Json(sha1("open")).dump());
  configure("__adminSecret", Json(server.options.secrets.admin).dump());
  openMenu(*this);
  tap(text("ユーザー情報"));
  wait(300ms);
  // The button is looked for before each tap, so 29 taps must not bring up the code field and the
  // thirtieth must.
  for (int i = 0; i < 30; ++i) {
    EXPECT_FALSE(sees(text("決定")));
    tap(text("ユーザーID"));
  }
  // An incomplete code has another digest, so confirming it must change nothing.
  type("ope");
  screenshot("access_code");
  tap(text("決定"));
  EXPECT_FALSE(game().settings.isDebug);
  // The tap puts the caret behind "ope", so that the added letter makes "open".
  tap(textField(), {190, 0});  // At the end of the code.
  type("n");
  wait(400ms);
  tap(text("決定"));
  EXPECT_TRUE(game().settings.isDebug);
  EXPECT_TRUE(player().user().isAdmin());
}

TEST_F(SideMenuPlay, DeveloperRowsGrantSwitchAndReset) {
  configure("__isDebug", "true");
  openMenu(*this);
  // A developer row shows as a switch, and the tap has to reach the setting itself.
  tap(frame("__forcePartSelect"));
  screenshot("developer_rows");
  EXPECT_TRUE(game().settings.forcePartSelect);
  tap(frame("デバイスリソース"));
  waitFor(text("fps: "));
  tap(frame("デバイスリソース"));
  waitUntilGone(text("fps: "));
  // The order matters: the tickets gained by the second row are cleared by the third, and the life
  // is added after that. What remains is 1000 money, 0 tickets and 1 life.
  for (const char* row : {"マネー +1000", "チケット+100", "ライフ系0", "freeLife+1", "衣装全ゲット",
                          "問い合わせメール"}) {
    tap(text(row));
  }
  EXPECT_EQ(std::tuple(player().wallet().money(), player().wallet().lifeTicket(),
                       player().user().getTotalLife()),
            std::tuple(1000, 0, 1));
  for (const char* row : {"チュートリアル全部確認", "シェア"}) {
    tap(text(row));
    wait(400ms);
    tap(frame("btn_close"));
    wait(400ms);
  }
  tap(text("所持カード確認"));
  tap(text("閉じる"));
  tap(text("パッチ変更"));
  tap(text("テストにする"));
  tap(text("閉じる"));
  tap(text("データ初期化"));
  tap(text("OK"));
  // Earned after the reset and before the restart. It must not bring the old save back, so the
  // money is 0 at the next start.
  player().wallet().earn({.money = 1});

  openMenu(*this);
  EXPECT_EQ(player().wallet().money(), 0);
  // The patch chosen before the reset still holds after the restart, unlike the wallet.
  EXPECT_THAT(game().settings.resUrlBase, EndsWith("/test_1.00"));
}

TEST_F(SideMenuPlay, DeveloperRowsGiveLivesRaiseAnErrorAndChangeTheEnvironment) {
  configure("__isDebug", "true");
  openMenu(*this);
  for (const char* row : {"ふくびき券 +1000", "ライフ+100", "lifeTicket+1", "キズナレベルMAX",
                          "チュートリアルリセット", "VKR連携", "アルバイト 残り10秒化"}) {
    tap(text(row));
  }
  // Each value comes from one row above, and the level of the first character stands for the row
  // that raises the bonds to their maximum of 99.
  EXPECT_EQ(std::tuple(player().wallet().fukubikiken(), player().user().paidLife(),
                       player().wallet().lifeTicket(), player().characters().data.at(0).level),
            std::tuple(1000, 100, 1, 99));
  EXPECT_EQ(server.count("/vkrConnections"), 1);

  wait(300ms);
  game().sideMenu().show();
  // Raises an error on purpose. The error's message offers a contact button, and the warning has
  // to be taken from the log as an expected one.
  tap(text("エラーを起こす"));
  tap(text("問い合わせる"));
  EXPECT_TRUE(logged.takeWarning("テスト用のエラーです"));
  tap(text("環境: production"));
  tap(text("ステージ環境に変更"));
  waitFor(text("環境を変更しました"));

  // The chosen environment takes effect with the next start, where the wallet is empty because the
  // save is another one.
  openMenu(*this);
  EXPECT_EQ(game().settings.env, "staging");
  EXPECT_EQ(player().wallet().fukubikiken(), 0) << "each environment has its own save";
}

TEST_F(SideMenuPlay, DeveloperRowsTryTheAds) {
  configure("__isDebug", "true");
  // What each ad puts on screen; the menu would lie over a framed one.
  for (const auto& [row, shown] :
       {std::pair{"復帰広告表示", "広告撤去する"}, {"動画広告表示", "スキップ"}}) {
    // Starts afresh for each row, so that the first ad is not still on the screen when the second
    // is asked for.
    openMenu(*this);
    wait(5s);
    tap(text(row));
    wait(1s);
    screenshot(row);
    EXPECT_TRUE(sees(text(shown))) << "no ad came up for " << row;
  }
}

TEST_F(SideMenuPlay, ASaveIsHandedOverAndTheOldDeviceRefused) {
  openMenu(*this);
  tap(text("引き継ぎ"));
  waitForScene("scene.handover");
  screenshot("handover");
  tap(text("引き継ぎコード発行").nth(1));
  // The rule shows in the two rows it is written in, broken between phrases.
  const auto& rule =
      waitFor(text("引き継ぎIDは半角英数字とアンダースコア(_)を使い\n"
                   "合計4文字以上、15文字以内で作成してください。"));
  EXPECT_EQ(rule.height(), 2 * 22 * Text::LINE_HEIGHT);
  // The field takes any text; the server holds the rule, and its refusal is shown.
  enter(*this, text("半角英数字(15文字以内)"), "ab引");
  screenshot("handover_id");
  tap(text("コード発行"));
  waitFor(text(ui().tr("invalid-handover-id")));
  tap(text("閉じる"));
  // Nothing is typed here, the field just gets the focus. The end key and one deletion remove the
  // refused character, and "_cd" then makes "ab_cd".
  enter(*this, text("ab引"), "");
  pressKey("end");
  pressKey("back");
  type("_cd");
  tap(text("コード発行"));
  waitFor(text("引き継ぎコード確認ページ"));
  EXPECT_EQ(player().user().handoverId(), "ab_cd");
  wait(300ms);
  screenshot("handover_code");
  const std::string code = player().user().handoverCode();
  // Earned after the code was made. Suspending the game uploads the save once more, which is how
  // the new device can receive these 77.
  player().wallet().earn({.money = 77});
  device().system.suspend();
  wait(0ms);

  // A second device with a documents folder of its own, talking to the same server.
  Driver next(*this, dir.path() / "next");
  // Both fields are plain: what the player types is sent, and the server judges it.
  fillInRestore(next, player().user().handoverId(), code.substr(0, 4) + "-引");
  next.screenshot("handover_restore");
  next.tap(text("引き継ぎ"));
  next.waitFor(text("間違っています"));
  // The wrong code has to reach the server exactly as typed, without characters being filtered out
  // on the way.
  EXPECT_EQ(server.requests("/handover").back().text("handoverCode"), code.substr(0, 4) + "-引");
  next.tap(text("閉じる"));
  next.wait(400ms);
  next.tap(textField().nth(1), {210, 0});  // At the end of the code.
  // Two deletions take away the two wrong characters, the second of which is one character though
  // several bytes. What is typed next, from the fifth character of the code on, completes it.
  next.pressKey("back");
  next.pressKey("back");
  next.type(code.substr(4));
  next.tap(text("引き継ぎ"));
  next.waitFor(text("引き継ぎが完了しました"));
  expectHandedOver(next, *this, 77);

  device().system.resume();
  // The old device learns on its return that the account has moved, and must not go on playing on
  // it.
  waitFor(text("別の端末へ引き継がれました"));
  const int logins = server.count("/login");
  startAt("scene.empty");
  wait(7s);
  waitFor(text("別の端末へ引き継がれました"));
  // One login is tried after the restart and refused. The seven seconds show that the game does
  // not keep trying.
  EXPECT_EQ(server.count("/login"), logins + 1);
  // Whoever holds the code can take the account, so it must not turn up in the log.
  EXPECT_FALSE(logged.contains(code));
}

TEST_F(SideMenuPlay, ANewDeviceIsPaidOnceWhatTheAccountBoughtAfterTheUpload) {
  openMenu(*this);
  User& user = player().user();
  user.createHandoverCode(game().scope, "moving_on", {});
  wait(0ms);
  // Buys through the model without the shop's screen. The id has to be one of the passbook's
  // products, because the result of the search is dereferenced at once.
  const auto buy = [&](const std::string& id) {
    user.purchaseVantorProduct(
        *findBy(user.coinPassbook.vantorProducts(), &VantorProduct::productIdentifier, id));
    wait(0ms);
  };
  buy("ライフ大");
  // Charged, but its goods still due as the save goes.
  server.loseReply("/productPurchases");
  buy("マネー大");
  server.heal();
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  // The coins for this purchase are spent but the reply was lost, so the money is still due when
  // the account moves on.
  EXPECT_EQ(player().wallet().money(), 0);

  Driver next(*this, dir.path() / "next");
  fillInRestore(next, "moving_on", user.handoverCode());
  next.tap(text("引き継ぎ"));
  next.waitFor(text("引き継ぎが完了しました"));
  // The first start on the restored save pays the money; the day's bonus may add to it.
  int money = 12000;
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    next.startAt();
    next.wait(1s);
    // The late goods are announced at the first start alone; a notice at a later one would mean
    // that they were paid again.
    EXPECT_EQ(next.sees(text(next.ui().tr("購入した商品が届きました"))), start == 0);
    if (start == 0) {
      next.screenshot("restored_purchases_paid");
      EXPECT_GE(next.player().wallet().money(), money);
      // Keeps what the first start paid, a possible bonus included, so that the next two starts
      // are compared with the exact amount.
      money = next.player().wallet().money();
    }
    EXPECT_EQ(next.player().wallet().lifeTicket(), 20);
    EXPECT_EQ(next.player().wallet().money(), money);
    // Both purchases were charged once: 1500 - 320 - 300 = 880, the same at each start.
    EXPECT_EQ(next.player().user().coinPassbook.getBalance(), 1500 - 320 - 300);
  }
  // One registration for each device. The three starts on the restored save must add none.
  EXPECT_EQ(server.count("/users"), 2) << "the new device's first start registered";
}

TEST_F(SideMenuPlay, WhileAPurchaseIsOutACodeWaitsForItAndARestoreIsRefused) {
  buyWhileTheServerHoldsThePurchase(*this);
  // A launch address takes the player away meanwhile.
  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  askForACodeThroughTheMenu(*this);
  wait(500ms);
  // The request for a code puts up a wait message of its own, since the shop's was closed together
  // with the notice.
  EXPECT_TRUE(sees(text("しばらくお待ち下さい...")));
  EXPECT_FALSE(sees(text("引き継ぎコード確認ページ")));
  screenshot("handover_code_while_a_purchase_is_out");
  // No code is asked of the server yet. A save uploaded now would lack the goods of the purchase
  // that is still out.
  EXPECT_EQ(server.count("/handover"), 0);
  server.heal();
  waitFor(text("引き継ぎコード確認ページ"));
  waitUntilGone(text("しばらくお待ち下さい..."));
  tap(text("閉じる"));
  wait(300ms);
  const std::string code = player().user().handoverCode();

  // The restore would put the goods of the one out into the save that it replaces.
  server.stall("/productPurchases");
  player().user().purchaseVantorProduct(player().user().coinPassbook.vantorProducts().at(0));
  wait(0ms);
  fillInCode(*this, "moving_on", code);
  tap(text("引き継ぎ"));
  wait(500ms);
  screenshot("handover_restore_while_a_purchase_is_out");
  EXPECT_TRUE(sees(text("しばらくお待ち下さい...")));
  tap(text("閉じる"));
  // A refused restore must leave the save open for writing, or the goods of the held purchase
  // could not be stored.
  EXPECT_FALSE(player().db.isLocked());
  server.heal();
  wait(1s);

  Driver next(*this, dir.path() / "next");
  fillInRestore(next, "moving_on", code);
  next.tap(text("引き継ぎ"));
  next.waitFor(text("引き継ぎが完了しました"));
  openMenu(next);
  // The code was made after the first purchase had been answered, so its 20 tickets are in the
  // save that the new device receives.
  EXPECT_EQ(next.player().wallet().lifeTicket(), 20);
}

TEST_F(SideMenuPlay, TheCodeClosesOnlyItsOwnWaitMessageNotTheShopsResultThatReplacedIt) {
  buyWhileTheServerHoldsThePurchase(*this);
  // The shop stays below the menu.
  askForACodeThroughTheMenu(*this);
  // This wait message belongs to the request for a code, which is held back by the same purchase
  // as the shop below.
  waitFor(text("しばらくお待ち下さい..."));
  server.heal();
  waitFor(text("引き継ぎコード確認ページ"));
  wait(500ms);
  screenshot("handover_code_after_the_shops_result");
  // The answer ends both waits, and the shop's result takes the place of the code's wait message.
  // When the code arrives it must not close whatever message shows, or the player would miss the
  // result.
  EXPECT_TRUE(sees(text(ui().tr("商品購入成功"))));
  tap(text("閉じる"));
  waitUntilGone(text(ui().tr("商品購入成功")));
  // The page with the code was opened under the result, and is still there once that is closed.
  EXPECT_TRUE(sees(text("引き継ぎコード確認ページ")));
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
}

TEST_F(SideMenuPlay, ARestoreWhoseReplyIsLostIsTriedAgainFromTheSameScreen) {
  openMenu(*this);
  player().user().createHandoverCode(game().scope, "moving_on", {});
  wait(0ms);
  // Earned after the code was made, so these 77 reach the server with the upload on suspending.
  player().wallet().earn({.money = 77});
  device().system.suspend();
  wait(0ms);

  Driver next(*this, dir.path() / "next");
  fillInRestore(next, "moving_on", player().user().handoverCode());
  // The server has carried out the handover, but the new device does not hear of it and has to
  // treat it as failed.
  server.loseReply("/handover");
  next.tap(text("引き継ぎ"));
  next.waitFor(text("引き継ぎに失敗しました"));
  EXPECT_EQ(next.player().wallet().money(), 0);
  server.heal();
  next.tap(text("閉じる"));
  // The id and the code are still in their fields. The server must accept the same pair again from
  // this device, or the player would lose the account to a lost reply.
  next.tap(text("引き継ぎ"));
  next.waitFor(text("引き継ぎが完了しました"));

  expectHandedOver(next, *this, 77);
}

}  // namespace
}  // namespace zq
