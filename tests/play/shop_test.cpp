// The coin and product shops: purchases, refusals and shortages.
#include <nlohmann/json.hpp>

#include "model/product_item_bag.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "scene/empty.hpp"
#include "scene/present_box.hpp"
#include "scene/vantor_product_shop.hpp"
#include "support/driver.hpp"
#include "util/audio_manager.hpp"
#include "view/common_header.hpp"
#include "view/modal.hpp"
#include "view/use_ticket_popup.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Fixture for the shop tests, adding the purchase taps and a header of its own to what Play
// offers. As a member of the derived class, the header is destroyed before anything the Play base
// holds.
class ShopPlay : public Play {
protected:
  User& user() { return player().user(); }

  // Picks the product by the frame named after its id and confirms. It returns without waiting for
  // the server, so a caller can look at the screen while the request is still out.
  void buy(const std::string& productId) {
    tap(frame(productId));
    tap(text("購入する"));
  }

  /// A header alone on the black scene.
  Header& showHeader(const Header::Options& options = {}) {
    View& screen = startBlank();
    View& bar = screen.addGroup();
    // The header is built in place because it needs views of a screen that exists only once the
    // test has started. A second call destroys the earlier header, and with it the reference that
    // the first call returned.
    header.emplace(game(), bar, screen.addGroup(), options);
    header->show();
    return *header;
  }

  std::optional<Header> header;
};

TEST_F(ShopPlay, APurchaseShowsInTheHeaderAndSurvivesARestart) {
  // Buys one product that adds money and one that is owned from then on, then starts again to see
  // that both were saved.
  startAt("scene.vantor_product_shop");
  screenshot("product_shop");
  buy("マネー大");
  waitFor(text("購入しました"));
  tap(text("閉じる"));
  // The account opens with 1500 coins and this product costs 300, so 1500 - 300 = 1200 coins are
  // left beside the 12000 money it gives.
  EXPECT_TRUE(sees(text("12000")));
  EXPECT_TRUE(sees(text("1200")));

  buy("remove_ad");
  waitFor(text("購入しました"));
  tap(text("閉じる"));
  waitFor(text("購入済"));

  // The second start reads the state back from the save, so the checks below do not rest on what
  // the first run held in memory.
  startAt("scene.vantor_product_shop");
  EXPECT_EQ(player().wallet().money(), 12000);
  EXPECT_TRUE(player().productItemBag().hasRemoveAdsItem());
  EXPECT_TRUE(sees(text("購入済")));
}

TEST_F(ShopPlay, ARefusedPurchaseSaysWhyAndDeliversNothing) {
  startAt("scene.vantor_product_shop");
  // A failure of the server itself may have charged, and says what a lost reply says.
  for (const auto& [status, code, key] : {std::tuple{400, "coin_shortage", "商品購入失敗本文3"},
                                          {400, "product_not_found", "商品購入失敗本文4"},
                                          {400, "duplicated_zougen_id", "商品購入失敗本文2"},
                                          {503, "coin_shortage", "商品購入失敗本文2"}}) {
    // Each round replaces the answer for this path. The 503 round carries the same code as the
    // first 400 round, yet another message is expected: the status has to be judged before the
    // code.
    server.answer("/productPurchases", status, encodeJson({{"errorCode", code}}));
    buy("マネー小");
    waitFor(text(ui().tr(key)));
    if (status == 503) {
      wait(500ms);
      screenshot("purchase_server_failure");
    }
    // The message has to go before the next round, or it would lie over the product that is tapped
    // next.
    tap(text("閉じる"));
  }
  // Four refusals in a row leave the money at 0, so no branch hands out goods by mistake.
  EXPECT_EQ(player().wallet().money(), 0);
}

TEST_F(ShopPlay, AShopOpenedWhileAPurchaseIsOutTakesNoTapUntilItsAnswer) {
  startAt("scene.vantor_product_shop");
  // The request is held without an answer until heal(), which keeps the purchase out across the
  // scene changes that follow.
  server.stall("/productPurchases");
  buy("ライフ大");
  waitFor(text("しばらくお待ち下さい..."));
  // A launch address takes the player away meanwhile, and back.
  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  // A message of that screen takes the wait message's place.
  ui().modal.showNotice(game().scope, "お知らせ");
  tap(text("閉じる"));
  game().gotoScene2(VANTOR_PRODUCT_SHOP_SCENE);
  waitForScene(VANTOR_PRODUCT_SHOP_SCENE.name);
  wait(500ms);
  screenshot("shop_while_a_purchase_is_out");
  // The notice has already replaced the first wait message, so this one was put up by the newly
  // opened shop. The shop must therefore learn of the purchase from state that outlives its scene.
  EXPECT_TRUE(sees(text("しばらくお待ち下さい...")));
  EXPECT_FALSE(canTap(text("購入")));
  server.heal();
  waitFor(text("購入しました"));
  tap(text("閉じる"));
  // The reopened shop waits for the request already sent. A second one would make the count 2 and
  // could charge the player twice.
  EXPECT_EQ(server.count("/productPurchases"), 1);
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
}

TEST_F(ShopPlay, APurchaseAskedForWhileARestoreIsOutIsRefusedWithTheWaitMessage) {
  startAt("scene.vantor_product_shop");
  // A restore needs a real code, so one is made first and given a second to come back. The ASSERT
  // ends the test if it did not, since the steps below would then prove nothing.
  user().createHandoverCode(game().scope, "moving_on", {});
  wait(1s);
  ASSERT_FALSE(user().handoverCode().empty());
  // Stalled after the code has arrived, so that the restore is the request that hangs.
  server.stall("/handover");
  user().handover(game().scope, "moving_on", user().handoverCode(), {});
  buy("ライフ大");
  wait(500ms);
  screenshot("purchase_while_a_restore_is_out");
  EXPECT_TRUE(sees(text("しばらくお待ち下さい...")));
  // This message can be closed, because it reports a refusal and no purchase is waiting behind it.
  tap(text("閉じる"));
  server.heal();
  wait(1s);
  // The finished restore leaves the save locked. The refused purchase was not kept for later
  // either: no request was sent and the balance still has its 1500 coins.
  EXPECT_TRUE(player().db.isLocked());
  EXPECT_EQ(server.count("/productPurchases"), 0);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500);
}

TEST_F(ShopPlay, GoodsWhoseReplyWasLostArriveWithTheNextPassbookAndANotice) {
  startAt("scene.vantor_product_shop");
  // The server carries the purchase out but its reply does not arrive, so the coins are spent
  // while the game sees a failure.
  server.loseReply("/productPurchases");
  buy("ライフ大");
  waitFor(text(ui().tr("商品購入失敗本文2")));
  tap(text("閉じる"));
  // Without a reply the game cannot know of the goods yet, and must not hand them out on a guess.
  EXPECT_EQ(player().wallet().lifeTicket(), 0);
  server.heal();
  // Leaving and coming back opens the shop anew, which fetches the passbook that tells of the
  // purchase.
  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  game().gotoScene2(VANTOR_PRODUCT_SHOP_SCENE);
  waitFor(text("購入した商品が届きました"));
  wait(500ms);
  screenshot("late_purchase_notice");
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320);
  // Another start must not pay the same goods again, which would make 40 tickets. The single
  // request below shows that they came with the passbook and not from a second purchase.
  startAt("scene.vantor_product_shop");
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  EXPECT_EQ(server.count("/productPurchases"), 1);
}

TEST_F(ShopPlay, ACoinShopWithoutOffersShowsOnlyTheBalanceAndTheContact) {
  // With 99 coins the product cannot be paid for, so confirming it leads to the coin shop.
  server.seed("accounts.json", R"({"countryCode": "JP", "welcomeCoins": 99})");
  startAt("scene.vantor_product_shop");
  tap(frame("マネー小"));
  tap(text("購入する"));
  waitForScene("scene.coin_shop");
  wait(300ms);
  EXPECT_TRUE(sees(text("99")));
  EXPECT_TRUE(sees(text("問い合わせ")));
  // Reward ads are not switched on in this test, so the offer is missing. The next test sets the
  // flag and expects the same text to show.
  EXPECT_FALSE(sees(text("無料でばんとるコインをGETのチャンス！")));
  EXPECT_FALSE(sees(text("現在購入できる商品はありません")));
  screenshot("coin_shop_without_offers");
}

TEST_F(ShopPlay, AShortageLeadsToTheCoinShopWithItsOffersAndContact) {
  server.seed("accounts.json", R"({"countryCode": "JP", "welcomeCoins": 99})");
  // Set before the start, so that the coin shop finds the offers enabled when it opens.
  configure("__isRewardAdsEnabled", "true");
  startAt("scene.vantor_product_shop");
  tap(frame("マネー小"));
  waitFor(text("所持コイン: 99 枚"));
  tap(text("購入する"));
  waitForScene("scene.coin_shop");
  wait(300ms);
  screenshot("coin_shop");
  EXPECT_TRUE(sees(text("無料でばんとるコインをGETのチャンス！")));

  // Sending without a chosen subject is refused with a message, and the form has to be opened
  // again for the second try.
  tap(text("問い合わせ"));
  tap(text("問い合わせる"));
  waitFor(text("問い合わせ内容を選択してください。"));
  tap(text("閉じる"));
  tap(text("問い合わせ"));
  tap(text("▼"));
  wait(300ms);
  screenshot("coin_contact");
  tap(text("無料コインについて"));
  tap(text("問い合わせる"));

  tap(text("詳細"));
  wait(300ms);
  screenshot("coin_offers");
  tap(text("詳細"));
  tap(text("開く"));
  wait(300ms);
  // ElementsAre checks the order too: first the page for the chosen contact subject, then the
  // offers page with the user's id. The refused contact above must not have opened a page.
  EXPECT_THAT(device().system.openedUrls,
              testing::ElementsAre(server.url() + "/pages/free_coin",
                                   server.url() + "/reward_list/gree?userId=" + user().id() +
                                       "&platform=linux&menuId="));
  // Two layers are closed one after the other, the offers and then the coin shop. An empty overlay
  // id means that nothing is left above the base scene.
  tap(frame("btn_close"));
  wait(300ms);
  tap(frame("btn_close"));
  wait(300ms);
  EXPECT_EQ(game().scenes.overlayId(), "");
}

TEST_F(ShopPlay, TheMoneyCounterExplainsItselfOnceThenLeadsToItsProductAndBack) {
  showHeader({.showInfoArea = true, .showTutorial = true});
  // The first tap on the counter opens its explanation and the second one leads to the shop, so
  // the scene must still be the empty one in between.
  tap(frame("icon_money_area"));
  tap(frame("btn_close"));
  EXPECT_EQ(game().scenes.currentId(), "scene.empty");
  tap(frame("icon_money_area"));
  waitForScene("scene.vantor_product_shop");
  // The shop opens scrolled to the product that belongs to the counter. Its centre has to lie at
  // 185, within 1, and not wherever the top of the list would put it.
  EXPECT_NEAR(laidOut(waitFor(frame("マネー大"))).center().y, 185, 1);
  tap(frame("btn_back"));
  waitForScene("scene.empty");

  tap(frame("icon_ticket_area"));
  tap(text("ショップへ"));
  waitForScene("scene.vantor_product_shop");
}

TEST_F(ShopPlay, TicketsBecomeLivesUntilNoneIsLeft) {
  showHeader({.showInfoArea = true});
  player().wallet().earn({.lifeTicket = 2});
  tap(frame("icon_life_area"));
  wait(500ms);
  screenshot("life_recovery");
  // Three taps for two tickets: the last one finds none left and must neither add a life nor bring
  // the ticket count below 0.
  for (int i = 0; i < 3; ++i) {
    tap(text("1枚使用する"));
  }
  EXPECT_TRUE(sees(text("SPライフ 2")));
  EXPECT_TRUE(sees(text("12")));
  EXPECT_EQ(player().wallet().lifeTicket(), 0);
}

TEST_F(ShopPlay, TheBulletinReplacesTheCountersAndTakesANewTextAtItsNextPass) {
  Header& bar = showHeader();
  bar.show({.bbText = "最初の知らせ"});
  wait(1s);
  // Set one second into the first text's pass. At 2.2 s the new text must still be missing, and at
  // 2.4 s it follows while the old one is still in view.
  bar.setBBText("次の知らせ");
  EXPECT_FALSE(sees(frame("icon_life")));
  wait(1200ms);
  EXPECT_FALSE(sees(text("次の知らせ")));
  wait(200ms);
  EXPECT_TRUE(sees(text("次の知らせ")) && sees(text("最初の知らせ")));

  // Hidden, the bar stays until its screen goes, bulletin and all, but no longer follows the
  // wallet.
  bar.hide();
  wait(5s);
  EXPECT_TRUE(sees(text("次の知らせ")));
  screenshot("header_hidden_bulletin");
  // Showing without a text brings the counters back. The hide() after it cuts the bar off from the
  // wallet but leaves it drawn, so the icon stays and the 777 does not appear.
  bar.show();
  bar.hide();
  player().wallet().earn({.money = 777});
  wait(100ms);
  EXPECT_TRUE(sees(frame("icon_money_area")));
  EXPECT_FALSE(sees(text("777")));
}

TEST_F(ShopPlay, TheMenuOpensSilentlyFromTheAreaOverItsButtonAndEachInfoButtonHasItsOwnTap) {
  Header& bar = showHeader({.showInfoArea = true, .showTutorial = true});
  // Sounds and callbacks go into one list, so the check below covers their order as well: the push
  // sound comes before the action, and neither button sets off the other's.
  std::vector<std::string> heard;
  ui().se.played.connect(game().scope, [&](const std::string& path) { heard.push_back(path); });
  bar.view.onTapTutorialArea = [&] { heard.push_back("explanation"); };
  bar.show({.onTapInfoArea = [&] { heard.push_back("help"); }});
  for (const auto& [name, rightEdge] : {std::pair{"btn_help", 530.0}, {"btn_explanation", 470.0}}) {
    // Each icon is 58 * 0.7 = 40.6 wide. The help button spans 489.4 to 530 and the explanation
    // 429.4 to 470 from the centre, which leaves 19.4 between them.
    const Box bounds = laidOut(waitFor(frame(name)));
    // Drawn at the size of the counters' plus icons, so that each stands clear of the plus beside
    // it.
    EXPECT_NEAR(bounds.width, 58 * 0.7, 0.001) << name;
    EXPECT_NEAR(bounds.right() - CONTENT_CENTER.x, rightEdge, 0.001) << name;
    tap(frame(name));
  }
  EXPECT_THAT(heard, ElementsAre("audio/se/push.mp3", "help", "audio/se/push.mp3", "explanation"));

  // The icon's parent has to be the button itself. A cast to a reference throws if it is not,
  // which ends the test here instead of going on with a null pointer.
  const Button& menu = dynamic_cast<const Button&>(*waitFor(frame("btn_menu")).parent());
  const double scale = menu.xScale;
  heard.clear();
  device().stage.input().press(menu.contentBounds().center());
  wait(50ms);
  // The area over the button takes the press, so the button does not shrink as it would under a
  // press of its own.
  EXPECT_EQ(menu.xScale, scale);
  device().stage.input().release(menu.contentBounds().center());
  wait(0ms);
  EXPECT_FALSE(contains(heard, "audio/se/push.mp3"));
  wait(200ms);
  EXPECT_TRUE(canTap(text("引き継ぎ")));
}

TEST_F(ShopPlay, TheLifeQuestionWaitsForEnoughLivesAndIsAnsweredOnce) {
  auto& popup = startBlank().add<UseTicketPopup>(user(), player().wallet());
  int spent = 0;
  // Three lives against the four asked for, with one ticket to close the gap.
  user().setLife(3, 0);
  player().wallet().earn({.lifeTicket = 1});
  popup.show({.lifeToUse = 4,
              .onUseLife = [&] { ++spent; },
              .onAddLife = [&] { user().recoverPaidLife(LifeSource::ticket); }});
  wait(200ms);
  screenshot("use_ticket");
  // The key and the button are both tried while lives are short. Each must lead to the message and
  // leave the counter at 0.
  pressKey("enter");
  tap(text("消費して進む"));
  EXPECT_TRUE(sees(text("次のパートで遊ぶにはライフが 4 必要です。")));
  EXPECT_EQ(spent, 0);

  // The ticket adds one life, 3 + 1 = 4, and the open popup changes from the shortage text to the
  // question.
  tap(text("所持数:1"));
  EXPECT_TRUE(sees(text("ライフを 4 消費して、次のパートに進みますか？")));
  pressKey("enter");
  // The key has already accepted, so this second answer must not spend the lives again.
  tap(text("消費して進む"));
  EXPECT_EQ(spent, 1);
}

TEST_F(ShopPlay, WholeAndSelectablePresentsAreTakenOnce) {
  View& screen = startBlank();
  PresentBoxController box(game(), screen);
  box.show();
  wait(300ms);
  screenshot("present_box");
  waitFor(text("zazi: 1000枚"));
  waitFor(text("ガチャ券: 36枚"));
  tap(text("すべて受け取る"));
  tap(text("受け取る"));
  // Picks one choice and backs out, to show that cancelling takes nothing and leaves the choices
  // open for the pick after it.
  tap(text("これにする").nth(1));
  tap(text("キャンセル"));
  tap(text("これにする").nth(2));
  waitFor(text("「ライフチケット: 5枚」を受け取りますか？"));
  tap(text("受け取る"));
  // Taking one choice uses up the whole present, so the buttons of the other choices go too.
  waitUntilGone(text("これにする"));
  EXPECT_EQ(findAll(text("※受け取り済みです")).size(), 2);
  const Wallet& wallet = player().wallet();
  EXPECT_EQ(std::tuple(wallet.money(), wallet.fukubikiken(), wallet.lifeTicket()),
            std::tuple(1000, 36, 5));

  // Opened again, the box lists nothing, so what was taken cannot be taken twice.
  box.show();
  waitFor(text("現在プレゼントはありません"));
}

TEST_F(ShopPlay, AFanbookIsGivenOnlyWhenTheGameKnowsIt) {
  // Both presents pair money with a fanbook, but only the first names a fanbook that the game
  // knows.
  server.seed("presents.json", R"({"data": [
    {"id": 1, "items": [{"type": "wallet", "itemId": "マネー", "num": 1000},
                        {"type": "fanbook", "itemId": "early_bonus", "num": 1}]},
    {"id": 2, "items": [{"type": "wallet", "itemId": "マネー", "num": 7},
                        {"type": "fanbook", "itemId": "次の巻", "num": 1}]}]})");
  View& screen = startBlank();
  PresentBoxController box(game(), screen);
  box.show();
  for (int present = 0; present < 2; ++present) {
    // The first that is left.
    tap(text("すべて受け取る").nth(0));
    tap(text("受け取る"));
    // The question has to be gone before the next round, which looks for its buttons by text
    // again.
    waitUntilGone(text("すべて受け取りますか？"));
  }
  EXPECT_TRUE(logged.takeWarning("次の巻"));
  EXPECT_EQ(findAll(text("※受け取り済みです")).size(), 1);
  // The second present is refused as a whole. Had its money been paid without the fanbook, this
  // would be 1007.
  EXPECT_EQ(player().wallet().money(), 1000);
  EXPECT_TRUE(player().productItemBag().hasItem("early_bonus"));
  EXPECT_FALSE(player().productItemBag().hasItem("次の巻"));
}

}  // namespace
}  // namespace zq
