// The mall: lottery draws, souvenirs and campaign points.
#include "scene/club_room/mall.hpp"

#include "config/settings.hpp"
#include "model/item_bag.hpp"
#include "model/wallet.hpp"
#include "support/club_play.hpp"

namespace zq {
namespace {

// Draws are made predictable by forcing the random values, and prizes are then checked in the
// player's own bag and wallet. Tickets are set before the mall is entered.
class MallPlay : public ClubPlay {
protected:
  void enterWithTickets(int tickets) {
    start();
    // Earns only the difference, so the balance ends at the wanted number whatever start gave.
    // With 5 at the start and 36 wanted, it earns 31.
    player().wallet().earn({.fukubikiken = tickets - player().wallet().fukubikiken()});
    enter(MALL_SCENE);
  }

  /// Every draw gives the first costume of rarity 1.
  void drawCommonPrizes(const char* button, int count) {
    tap(frame(button).nth(0));
    tap(text("はい"));
    rigCommonPrizes(count);
  }

  // Queues one pair of values for each prize, so the count has to match the size of the draw.
  void rigCommonPrizes(int count) {
    for (int i = 0; i < count; ++i) {
      ui().random.force({100, 1});
    }
  }

  // Adds up both festive pieces, so the result does not depend on which of the two a rigged draw
  // gives.
  int costumes() {
    return player().itemBag().costumeBag.howManyNumber("アカリ_hair_festive") +
           player().itemBag().costumeBag.howManyNumber("アカリ_accessory_festive");
  }

  void openEventTab() {
    tap(text("イベントガチャ"));
    waitFor(frame("fukubiki_halloween2019"));
  }
};

TEST_F(MallPlay, ATenDrawIsRedrawnByVideoAndItsDuplicatesBecomeSouvenirs) {
  enterWithTickets(36);
  tap(text("ふくびき詳細").nth(0));
  waitFor(text("★★★：確率 10.00％"));
  wait(300ms);
  screenshot("mall_detail");
  tap(frame("btn_close"));
  wait(300ms);
  screenshot("mall");

  openEventTab();
  tap(frame("btn_gacha_multiple"));
  tap(text("はい"));
  wait(3s);
  screenshot("mall_drum");
  tap(text("引き直しチャンス!"));
  wait(1s);
  screenshot("mall_retry");
  tap(text("CMを見る！"));
  wait(1s);
  // The values are queued only after the video, so that the redraw uses them and not the first
  // draw. Ten equal prizes follow: the first is new and kept, the other nine become souvenirs.
  rigCommonPrizes(10);
  waitUntilGone(text("引き直しチャンス!"));
  waitFor(frame("icon_new"));
  EXPECT_FALSE(sees(text("引き直しチャンス!")));
  wait(1200ms);
  screenshot("mall_result");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(sees(frame("icon_new")), i == 0);
    tap(text("次へ"));
  }
  waitFor(text("プレゼントに変換された衣装"));
  wait(300ms);
  screenshot("mall_converted");
  EXPECT_EQ(costumes(), 1);
  // All 36 tickets paid for the first draw, and the redraw took none.
  EXPECT_EQ(player().wallet().fukubikiken(), 0);
  EXPECT_GE(player().itemBag().presentBag.howManyNumber("金平糖"), 9);
}

TEST_F(MallPlay, AnUnconfirmedDrawIsOfferedAgainWhateverElseFails) {
  enterWithTickets(7);
  openEventTab();
  drawCommonPrizes("btn_gacha_single", 1);
  waitFor(text("完了"));

  server.drop("/pointCampaigns");
  // Restarts before the result is confirmed. The same draw has to be offered again, this time
  // without the chance to redraw, even though the campaign request fails.
  startAt(MALL_SCENE.name);
  wait(2s);
  tap(text("確認する"));
  waitFor(text("完了"));
  EXPECT_FALSE(sees(text("引き直しチャンス!")));
  tap(text("完了"));
  EXPECT_EQ(costumes(), 1);
  // A single draw costs 4 tickets: 7 - 4 = 3 shows that it was charged once and not again after
  // the restart. The 3 left are too few for another, which the last step checks.
  EXPECT_EQ(player().wallet().fukubikiken(), 3);

  waitFor(text("イベント情報の取得に失敗しました。"));
  wait(1s);
  tap(text("閉じる"));
  tap(frame("btn_gacha_single").nth(0));
  waitFor(text("ふくびきをすることができません"));
}

TEST_F(MallPlay, DrawsEarnCampaignPointsAcrossARestart) {
  // Eight tickets pay for exactly two single draws, one on each side of the restart.
  enterWithTickets(8);
  openEventTab();
  drawCommonPrizes("btn_gacha_single", 1);
  tap(text("完了"));
  waitFor(text("ポイントをゲットしました！"));
  wait(300ms);
  screenshot("mall_points");
  tap(text("イベント詳細").nth(1));
  waitUntilGone(text("ポイントをゲットしました！"));
  waitFor(text("達成者リスト"));
  tap(frame("btn_close"));

  startAt(MALL_SCENE.name);
  openEventTab();
  drawCommonPrizes("btn_gacha_single", 1);
  // This draw repeats a costume already owned, and its result goes on with 次へ where the first
  // draw's ended with 完了.
  tap(text("次へ"));
  tap(frame("btn_close"));
  wait(300ms);
  screenshot("mall_event");
  tap(text("イベント詳細"));
  waitFor(text("現在のポイント数:13pt"));
  wait(300ms);
  screenshot("mall_campaign");
}

TEST_F(MallPlay, ADeveloperBuysSouvenirs) {
  start();
  // The debug setting has to be on before the mall is entered, and the money is brought to exactly
  // 900.
  game().settings.set(&Settings::isDebug, true);
  player().wallet().earn({.money = 900 - player().wallet().money()});
  enter(MALL_SCENE);
  tap(text("おみやげ購入"));
  screenshot("mall_souvenirs");
  tap(text("これにする").nth(0));
  waitFor(text("購入確認"));
  // No number has been chosen yet, so this purchase buys nothing. Only the later one for three
  // counts: it uses up the 900, 300 apiece, and the shop then reports too little money.
  tap(text("購入"));
  tap(text("OK"));
  tap(text("▼ 個数を選択"));
  wait(300ms);
  screenshot("mall_buy");
  tap(text("3個"));
  tap(text("購入"));
  tap(text("閉じる"));
  waitFor(text("マネー不足"));
  EXPECT_EQ(player().itemBag().presentBag.howManyNumber("金平糖"), 3);
  EXPECT_EQ(player().wallet().money(), 0);
}

}  // namespace
}  // namespace zq
