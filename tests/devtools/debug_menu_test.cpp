// The debug menu: grants, the volume, the handover, the admin secret, videos and the monitor.
#include "model/preference.hpp"
#include "model/user.hpp"
#include "platform/widget/slider.hpp"
#include "support/driver.hpp"
#include "util/device.hpp"
#include "view/device_resource_info.hpp"

namespace zq {
namespace {

// Plays the debug menu by touch and checks what shows on the screen, what the player's data holds
// and which requests reached the test server. open() starts the scene, waits for the login and
// unfolds the list, and the tests then tap its rows by their text. Failures come from the server,
// which can drop or stall requests until heal() lets them through again. The last test leaves the
// menu out and drives the resource monitor directly over an empty scene.
class DebugMenuPlay : public Play {
protected:
  void open() {
    startAt("scene.debug_menu");
    waitUntil([this] { return player().user().isLoggedIn(); }, "the login");
    tap(text("デバッグメニュー"));
    wait(200ms);
  }
};

TEST_F(DebugMenuPlay, GrantsShowAtOnceTheVolumeIsSavedAndASwipeClosesTheList) {
  open();
  // One tap a row: the player starts with nothing, so the totals below equal a single grant. The
  // last row asks for admin rights with no secret configured, and must send no request.
  for (const char* row : {"SPライフ+100", "福引券+10", "マネー+1000", "管理ユーザーになる"}) {
    tap(text(row));
  }
  wait(100ms);
  EXPECT_TRUE(sees(text("SPライフ: 100")) && sees(text("マネー: 1000\n福引券: 10")));
  EXPECT_EQ(server.count("/adminUsers"), 0) << "there is no secret";

  // The finger goes down half the bar's height in from its right end, still inside the bar, and
  // lifts at its middle, which is volume 0.5. Subtracting CONTENT_CENTER turns the bounds into the
  // offsets from the centre that drag() takes.
  const Box volume = waitFor(any<Slider>("the volume's slider")).contentBounds();
  drag(Vec2{volume.right() - volume.height / 2, volume.center().y} - CONTENT_CENTER,
       volume.center() - CONTENT_CENTER);
  EXPECT_EQ(device().audio.masterVolume(), 0.5);
  EXPECT_EQ(player().preference().audioVolume(), 0.5);
  game().deviceResourceInfo().show();
  wait(1s);
  screenshot("debug_menu");

  drag(onScreen({450, -80}), onScreen({600, -80}));
  wait(200ms);
  // The closed list is moved aside and not destroyed, so its row is still found and its position
  // has to tell that it is gone.
  EXPECT_GT(laidOut(waitFor(text("福引券+10"))).x, CONTENT_CENTER.x + 640);
}

TEST_F(DebugMenuPlay, TheHandoverNeedsTheLatestVersion) {
  open();
  // An unreachable server leaves the version unconfirmed, and the menu then answers as for an
  // outdated app. After heal() the same tap opens the handover.
  server.drop();
  tap(text("引き継ぎ"));
  waitFor(text("アプリが最新版ではありません。"));
  tap(text("OK"));
  server.heal();
  tap(text("引き継ぎ"));
  wait(300ms);
  EXPECT_TRUE(canTap(frame("btn_close")));
}

TEST_F(DebugMenuPlay, IssuesAHandoverCodeAndRestoresFromIt) {
  open();
  // The pause lets the page settle before the tap that gives the field its focus. fromCentre moves
  // that tap within the field, and so the place where the typing goes in.
  const auto fillIn = [this](const Finder& field, const std::string& characters,
                             Vec2 fromCentre = {}) {
    wait(400ms);
    tap(field, fromCentre);
    type(characters);
  };
  tap(text("引き継ぎ"));
  // nth() counts from 0, so this is the second match of the text.
  tap(text("引き継ぎコード発行").nth(1));
  fillIn(text("半角英数字(15文字以内)"), "tester");
  // Only the handover request fails here. The typed id must outlast the failure, so that the
  // second attempt needs no new input.
  server.drop("/handover");
  tap(text("コード発行"));
  tap(text("OK"));
  EXPECT_TRUE(sees(text("tester")));
  server.heal();
  tap(text("コード発行"));
  waitFor(text("引き継ぎコードの発行に成功しました。"));
  screenshot("debug_handover");
  tap(text("OK"));
  tap(text("閉じる"));
  waitUntilGone(text("引き継ぎコード確認ページ"));
  EXPECT_TRUE(canTap(text("引き継ぎコード確認")));

  const std::string code = player().user().handoverCode();
  tap(text("引き継ぎコード入力"));
  fillIn(textField().nth(0), "tester");
  // The first four characters alone must be refused. The rest is typed behind them later, so the
  // restore succeeds only if the field kept its text through the refusal.
  fillIn(textField().nth(1), code.substr(0, 4));
  tap(text("引き継ぎ"));
  waitFor(text("引き継ぎIdまたは、引き継ぎコードが間違えています。"));
  tap(text("OK"));
  fillIn(textField().nth(1), code.substr(4), {210, 0});  // At the end of the code.
  tap(text("引き継ぎ"));
  waitFor(text("引き継ぎに成功しました。"));
  tap(text("OK"));
  waitUntilGone(text("引き継ぎコード入力"));
}

TEST_F(DebugMenuPlay, WhileAPurchaseIsOutACodeWaitsWithTheWaitMessageAndARestoreIsRefused) {
  open();
  User& user = player().user();
  // The stalled reply keeps the purchase open until heal(), which also ends the stall; that is why
  // each call stalls anew. The empty wait gives the request a turn to go out.
  const auto purchase = [&] {
    server.stall("/productPurchases");
    user.purchaseVantorProduct(user.coinPassbook.vantorProducts().at(0));
    wait(0ms);
  };
  tap(text("引き継ぎ"));
  tap(text("引き継ぎコード発行").nth(1));
  wait(400ms);
  tap(text("半角英数字(15文字以内)"));
  type("tester");
  purchase();
  tap(text("コード発行"));
  wait(500ms);
  screenshot("debug_handover_code_while_a_purchase_is_out");
  EXPECT_TRUE(sees(text("しばらくお待ち下さい...")));
  // The code request is held back, not refused: after heal() the code arrives without another tap.
  EXPECT_EQ(server.count("/handover"), 0);
  server.heal();
  waitFor(text("引き継ぎコードの発行に成功しました。"));
  waitUntilGone(text("しばらくお待ち下さい..."));
  tap(text("OK"));
  tap(text("閉じる"));
  waitUntilGone(text("引き継ぎコード確認ページ"));

  purchase();
  tap(text("引き継ぎコード入力"));
  wait(400ms);
  tap(textField().nth(0));
  type("tester");
  tap(textField().nth(1));
  type(user.handoverCode());
  tap(text("引き継ぎ"));
  wait(300ms);
  screenshot("debug_restore_while_a_purchase_is_out");
  EXPECT_TRUE(sees(text("しばらくお待ち下さい...")));
  tap(text("OK"));
  server.heal();
  wait(1s);
  // Neither the refused restore nor the finished purchase may leave the database locked.
  EXPECT_FALSE(player().db.isLocked());
}

TEST_F(DebugMenuPlay, TheSecretMakesAnAdminAndTheLastRowShowsAnInterstitial) {
  // configure() takes JSON text, hence the quotes around the secret.
  configure("__adminSecret", '"' + server.options.secrets.admin + '"');
  open();
  tap(text("管理ユーザーになる"));
  waitUntil([this] { return player().user().isAdmin(); }, "the admin's rights");
  tap(text("インステ広告表示"));
  waitFor(frame("ad_frame"));
  wait(2s);
  screenshot("debug_interstitial");
}

TEST_F(DebugMenuPlay, PlaysAVideoAndRaisesItsError) {
  open();
  tap(text("リワード動画再生"));
  tap(text("スキップ"));
  waitUntil([this] { return logged.contains("失敗"); }, "the video's outcome");
  std::string raised;
  // The row's error surfaces in the scheduler and not in tap(), so the test catches it in this
  // handler.
  device().scheduler.onUnhandledError = [&](const std::exception& error) { raised = error.what(); };
  tap(text("エラーを起こす"));
  EXPECT_EQ(raised, "テスト用エラーです");
  logged.takeWarning("テスト用エラーです");
}

TEST_F(DebugMenuPlay, TheMonitorCountsEachSecondAndGoesOnWhileHidden) {
  // Digits past the second decimal are cut, not rounded: 12.349 gives 12.34. A whole number shows
  // no decimals.
  EXPECT_EQ(DeviceResourceInfo::toMegabytes(12.349 * 1024 * 1024), "12.34MB");
  EXPECT_EQ(DeviceResourceInfo::toMegabytes(3 * 1024 * 1024), "3MB");

  startAt("scene.empty");
  DeviceResourceInfo& monitor = game().deviceResourceInfo();
  std::vector<int> rates;
  monitor.updated.connect(game().scope, [&](const auto& info) { rates.push_back(info.fps); });
  monitor.show();
  // At 0.9 s the first second is not over, so there is no figure to show yet. The hidden 2.2 s
  // bring the total to 3.1 s, which makes three updates, at 1, 2 and 3 s.
  wait(900ms);
  EXPECT_TRUE(sees(text("----")));
  monitor.hide();
  wait(2200ms);
  EXPECT_FALSE(sees(text("fps: ")));
  monitor.show();
  // Showing it again must not add a second display.
  EXPECT_EQ(findAll(text("fps: ")).size(), 1);
  ASSERT_EQ(rates.size(), 3);
  EXPECT_GT(rates[0], 0);
  EXPECT_NEAR(rates[2], rates[0], 2);
}

}  // namespace
}  // namespace zq
