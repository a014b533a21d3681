// Rewards: daily bonuses, achievements, VIPs, the rewards overlay and the evidence list.
#include "config/settings.hpp"
#include "model/achievement.hpp"
#include "model/character.hpp"
#include "model/game_manager.hpp"
#include "model/product_item_bag.hpp"
#include "scene/reward_receive_popup.hpp"
#include "support/driver.hpp"
#include "view/achievement_list.hpp"
#include "view/item_list_popup.hpp"
#include "view/login_bonus.hpp"
#include "view/vip/vip_page.hpp"

namespace zq {
namespace {

using RewardPlay = Play;

// Plays the reward screens and the models behind them against a clock and a server that the tests
// control. The bonus tests move time and restart to see which day is paid; the achievement and VIP
// tests break the server, heal it and count requests or look at what arrives. The remaining tests
// open the overlay and the evidence list and check page order, callbacks and what is drawn.
// Counters captured by the callbacks show that something happened once, or not yet.
TEST_F(RewardPlay, TheDailyBonusGoesRoundItsCycleOnceADayAcrossGapsAndRestarts) {
  std::vector<int> days;
  for (const auto gap : {0h, 11h, 2h, 72h, 24h * 365, 24h, 24h, 24h, 24h}) {
    clock.advance(gap);
    startBlank();
    player().gameManager().setUnlockFriendCharas({"アカリ"});
    // Asking also claims the bonus: a second request on the same day gets null, noted here as 0.
    const LoginBonus* bonus = player().loginBonuses().getTodayBonus(clock.now());
    days.push_back(bonus ? bonus->runningLoginDate : 0);
  }
  // The 11 hours stay within the first day and give 0; 2 more cross midnight and give 2. Gaps of
  // three days and of a year move the cycle on by just one, and after day 7 it begins again at 1.
  EXPECT_THAT(days, testing::ElementsAre(1, 0, 2, 3, 4, 5, 6, 7, 1));
}

TEST_F(RewardPlay, ADayBeforeTheLastBonusDayPaysNothingAndMovesNothing) {
  // The device's clock set back a day and forward again, start after start.
  std::vector<int> days;
  for (const auto shift : {0h, -24h, 0h, -24h, 0h, 24h}) {
    startBlank();
    player().gameManager().setUnlockFriendCharas({"アカリ"});
    // The shift is added to an unmoved clock, so the shifts do not add up.
    const LoginBonus* bonus = player().loginBonuses().getTodayBonus(clock.now() + shift);
    days.push_back(bonus ? bonus->runningLoginDate : 0);
  }
  // The third entry is the telling one. Had the visit a day earlier moved the last bonus day back,
  // the return to today would have paid again instead of giving 0.
  EXPECT_THAT(days, testing::ElementsAre(1, 0, 0, 0, 0, 2));
}

TEST_F(RewardPlay, TheBonusPopupClosesOnlyAfterItsStampAndDoublesOnlyMoney) {
  auto& popup = startBlank().add<LoginBonusPopup>();
  const auto& bonuses = player().loginBonuses().bonuses;
  const auto& cast = player().characters().data;
  int hidden = 0;
  int doubled = 0;
  // A day of life tickets: the video button stays dim, and like the close button it takes taps
  // only once the stamp and the arrow have been seen.
  popup.show({bonuses, bonuses[6], &cast[0], nullptr, [&] { ++hidden; }});
  // Just short of the 4 seconds after which the buttons take taps. Both taps below have to be
  // ignored, so neither the message nor the hide callback may come.
  wait(3900ms);
  tap(text("動画視聴で2倍"));
  tap(text("閉じる"));
  EXPECT_FALSE(sees(text("マネーのみです")));
  EXPECT_EQ(hidden, 0);
  wait(100ms);
  screenshot("login_bonus_life_tickets");
  tap(text("動画視聴で2倍"));
  waitFor(text("マネーのみです"));
  tap(text("閉じる"));
  // The first close went to the message on top; the popup itself needs the second.
  EXPECT_EQ(hidden, 0);
  tap(text("閉じる"));
  EXPECT_EQ(hidden, 1);

  popup.show({bonuses, bonuses[0], &cast[0], &cast[3], [&] { ++hidden; }, [&] { ++doubled; }});
  wait(4s);
  screenshot("login_bonus");
  tap(text("動画視聴で2倍"));
  wait(500ms);
  screenshot("login_bonus_video");
  tap(text("CMを見る！"));
  // The count runs on from the first showing, so 2 means that this popup has closed as well,
  // without a tap on its close button.
  waitUntil([&] { return hidden == 2; }, "the video", 20s);
  EXPECT_EQ(doubled, 1);
}

TEST_F(RewardPlay, AnAchievementWonDuringAnOutageArrivesAfterTheNextLogin) {
  startBlank();
  server.drop("/achievementHistories");
  bool hasFailed = false;
  player().achievements().achieve(game().scope, {"早期クリア"},
                                  {.onFailure = [&] { hasFailed = true; }});
  wait(1s);
  EXPECT_TRUE(hasFailed);

  server.heal();
  startBlank();
  auto& list = startBlank().add<AchievementList>();
  // The dropped request and one repeat. The two starts together send the kept achievement once,
  // not once each.
  EXPECT_EQ(server.count("/achievementHistories"), 2);
  // A success status with a body that is no JSON. The load must not end on it, but go on until the
  // server is healed, with no further call from here.
  server.answer("/achievementHistories", 200, "<html>");
  player().achievements().load(
      game().scope, {.onSuccess = [&](const auto& achievements) { list.show(achievements, {}); }});
  wait(1s);
  server.heal();
  waitFor(text("2024-06-10 獲得"));
  EXPECT_TRUE(sees(text("お名前未設定さんの実績一覧")));
  wait(300ms);
  screenshot("achievements");
}

TEST_F(RewardPlay, AchievementsGoOnLoadingAfterTheScreenThatAskedHasGone) {
  startBlank();
  Achievements& achievements = player().achievements();
  int loads = 0;
  int answered = 0;
  // Bound to the game's scope, this listener outlives the screen, while the load's own callback is
  // tied to the screen's scope.
  achievements.loaded.connect(game().scope, [&](const Achievements&) { ++loads; });
  server.drop("/achievementHistories");
  {
    Scope screen = game().scope.child();
    achievements.load(screen, {.onSuccess = [&](const auto&) { ++answered; }});
    wait(2s);
  }
  // Read after the block, when the screen's scope has ended, so that later requests can be told
  // from these.
  const int asked = server.count("/achievementHistories");
  EXPECT_GE(asked, 4);
  server.heal();
  wait(2s);
  // One more request succeeds and the retries stop. The shared signal fires once, and the screen's
  // callback stays silent.
  EXPECT_EQ(server.count("/achievementHistories"), asked + 1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(answered, 0) << "a screen that has gone was answered";
}

TEST_F(RewardPlay, VipsLoadDespiteRubbishAndOnlyOwnersLearnTheWatchword) {
  // Player 1 owns the first VIP and is merely a candidate for the second, whose watchword must
  // therefore not arrive.
  server.seed("vips.json", R"({"data": [
    {"vipId": 1, "name": "一番星", "charaId": "アカリ", "ownerIds": [1],
     "shopData": [{"goodName": "ヘアピン", "storeUrl": "file:///etc/passwd", "secretWord": "ほし"}]},
    {"vipId": 2, "charaId": "ソウマ", "candidateIds": [1], "shopData": [{"secretWord": "ひみつ"}]}]})");
  auto& page = startBlank().add<VipPage>();
  Vips& vips = player().vips();
  server.answer("/vips", 200, "rubbish");
  vips.load();
  wait(1s);
  EXPECT_FALSE(vips.isLoaded());
  server.heal();
  // No second load call: the one that met the rubbish tries again by itself.
  wait(500ms);
  ASSERT_EQ(vips.getOwnVip().size(), 1);
  EXPECT_TRUE(vips.isInVipRangeOfNextMonth("ソウマ"));
  EXPECT_FALSE(vips.isInVipRangeOfNextMonth("アカリ"));
  EXPECT_TRUE(vips.findById("2")->shopData.empty());

  page.show(*vips.getOwnVip().front());
  tap(text("VIP専用ショップ"));
  wait(500ms);
  screenshot("vip_shop");
  EXPECT_TRUE(sees(text("あいことば: ほし")));
  tap(text("購入ページ"));
  // The shop's address has the file scheme, and the tap passes nothing on to the system.
  EXPECT_TRUE(device().system.openedUrls.empty());
  tap(text("重要な規約"));
  wait(500ms);
  screenshot("vip_agreement");
  tap(text("確認しました"));
  tap(frame("btn_close"));
  page.show(*vips.getOwnVip().front());
  // Showing the page again begins at the benefits, not at the shop where it was left.
  waitFor(text("現在の「一番星」の特典"));
}

TEST_F(RewardPlay, TheOverlayPagesThroughRewardsInOrderAndCompletesOnce) {
  startBlank();
  int completed = 0;
  game().showOverlay(REWARD_RECEIVE_POPUP_SCENE,
                     {.charaStoryIds = {"アカリ_1", "ない"},
                      .costumeIds = {"アカリ_body_casual"},
                      .conversationIds = {"アカリ_talk_2"},
                      .stillIds = {"アカリ_1"},
                      .earlyBonuses = std::vector<std::string>{"achievement", "other"},
                      .onComplete = [&] { ++completed; }});
  waitFor(text("の衣装『"));
  wait(1500ms);
  screenshot("reward_costume");
  EXPECT_TRUE(sees(frame("icon_new")));
  tap(text("衣装を渡す！"));
  tap(text("離れない"));
  // These pages go on by a plain next, unlike the costume, which has to be handed over first.
  for (const char* headline : {"のストーリー『", "セリフ『", "スチル『"}) {
    waitFor(text(headline));
    tap(text("次へ"));
  }
  waitFor(text("早期クリア達成おめでとう"));
  wait(1500ms);
  screenshot("reward_achievement");
  tap(text("閉じる"));
  EXPECT_EQ(completed, 1);

  game().showOverlay(REWARD_RECEIVE_POPUP_SCENE, {.onComplete = [&] { ++completed; }});
  // With nothing to show, the overlay still completes, but at 500 ms: not yet after 499, and done
  // one millisecond later.
  wait(499ms);
  EXPECT_EQ(completed, 1);
  wait(1ms);
  EXPECT_EQ(completed, 2);
}

TEST_F(RewardPlay, TheEvidenceListOpensOneDetailAtATime) {
  auto& list = startBlank().add<ItemListPopup>(player().productItemBag());
  const auto items = Items::load(game().files, episodeFile("main", "items")).data;
  bool isClosed = false;
  list.show({items.begin(), items.begin() + 6}, [&] { isClosed = true; });
  wait(1s);
  screenshot("item_list");
  for (const Item& item : {items[4], items[0]}) {
    tap(frame(cutExtension(item.image)));
    wait(500ms);
    screenshot("item_detail");
    EXPECT_TRUE(sees(text(item.description)));
    // The list's close button has the same frame name. While a detail is open the tap reaches the
    // detail, and only the tap after the loop closes the list.
    tap(frame("btn_close"));
    waitUntilGone(text(item.description));
  }
  tap(frame("btn_close"));
  wait(200ms);
  EXPECT_TRUE(isClosed);
}

TEST_F(RewardPlay, TheEvidenceListShowsTheAdOrForAnOwnerOfTheAdRemovalTheMarker) {
  auto& list = startBlank().add<ItemListPopup>(player().productItemBag());
  list.show({});
  wait(1s);
  EXPECT_TRUE(sees(frame("ad_rectangle")));
  EXPECT_FALSE(sees(frame("after_ad_removal_ja")));
  tap(frame("btn_close"));
  EXPECT_FALSE(sees(frame("ad_rectangle")));

  player().productItemBag().add({.itemId = game().settings.itemIdRemoveAds});
  wait(1s);
  // The same list object is shown again, so ownership has to be looked up at the showing and not
  // when the list was built.
  list.show({});
  wait(1s);
  screenshot("item_list_ad_free");
  EXPECT_TRUE(sees(frame("after_ad_removal_ja")));
  EXPECT_FALSE(sees(frame("ad_rectangle")));
}

TEST_F(RewardPlay, AnEmptyEvidenceListOpensWithItsSixteenCellsEmpty) {
  auto& list = startBlank().add<ItemListPopup>(player().productItemBag());
  list.show({});
  wait(1s);
  screenshot("item_list_empty");
  // The cells do not depend on the items, so all sixteen are there for an empty list.
  EXPECT_EQ(findAll(frame("3x3_bg1")).size(), 16u);
  EXPECT_TRUE(sees(text(ui().tr("証拠一覧"))));
  tap(frame("btn_close"));
  wait(200ms);
  EXPECT_FALSE(list.isShown());
}

}  // namespace
}  // namespace zq
