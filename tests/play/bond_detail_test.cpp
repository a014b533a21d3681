// The screen of one bond event.
#include "model/character.hpp"
#include "model/item_bag.hpp"
#include "model/user.hpp"
#include "scene/chara_level_detail.hpp"
#include "support/driver.hpp"
#include "view/bond/chara_point_notices.hpp"

namespace zq {
namespace {

struct BondPlay : Play {
  BondPlay() { configure("__isIdleAdsEnabled", "false"); }

  void open(const std::string& group) {
    game().gotoScene2(CHARA_LEVEL_DETAIL_SCENE, {group + "/アカリ", group});
    waitForScene("scene.chara_level_detail");
  }
  void givePoints(const std::string& userId, const std::string& group, int points) {
    server.sql(
        fmt::format("INSERT INTO bond_points VALUES ({}, '{}/アカリ', {})", userId, group, points));
  }
};

TEST_F(BondPlay, AGiftRaisesSeveralLevelsAndAFailedOneCostsNothing) {
  startAt("scene.empty");
  player().itemBag().putInPresent("金平糖", 6);
  server.drop("/kizunaEventRecords");
  open("bond");
  waitFor(text("イベント情報を取得中"));
  server.heal();
  waitUntilGone(text("イベント情報を取得中"));
  screenshot("bond");
  waitFor(text("レベルアップまであと 100pt"));

  tap(frame("btn_ties_present_b"));
  for (int i = 0; i < 6; ++i) {
    tap(frame("btn_small_plus"));
    wait(300ms);
  }
  server.drop("/friendPoints");
  tap(text("プレゼントする"));
  tap(text("見ない"));
  tap(text("閉じる"));
  EXPECT_EQ(player().itemBag().presentBag.howManyNumber("金平糖"), 6);

  server.heal();
  tap(text("プレゼントする"));
  tap(text("見ない"));
  waitFor(text("キズナポイントが300上がりました。"));
  tap(text("OK"));
  wait(3s);
  EXPECT_TRUE(sees(text("キズナポイントが300上がりました。"))) << "OK waits for the gauge";
  screenshot("bond_gift");
  tap(text("OK"));
  waitUntil(
      [&] {
        tapAt(0, 0);
        return game().scenes.overlayId() == "scene.reward_receive_popup";
      },
      "the rewards");
  EXPECT_TRUE(sees(text("300  pt")));
  EXPECT_EQ(player().itemBag().presentBag.howManyNumber("金平糖"), 0);
}

TEST_F(BondPlay, AClosedRankingOrdersItsPlayersAndPaysOnce) {
  startAt("scene.empty");
  Driver rival(*this, dir.path() / "rival");
  rival.startAt("scene.empty");
  rival.player().user().editProfile(rival.game().scope, "ライバル", "ミミ", {});
  rival.wait(0ms);
  givePoints(player().user().id(), "2024-05", 500);
  givePoints(rival.player().user().id(), "2024-05", 900);

  open("2024-05");
  screenshot("bond_event");
  EXPECT_TRUE(sees(frame("icon_2nd")));
  tap(text("ランキング表示"));
  tap(text("受け取る"));
  wait(400ms);
  screenshot("bond_ranking");
  EXPECT_LT(waitFor(text("ライバル")).contentBounds().y,
            waitFor(text("お名前未設定")).contentBounds().y);
  EXPECT_TRUE(player().itemBag().costumeBag.isOwn("アカリ_body_festive"));

  tap(text("報酬"));
  wait(400ms);
  screenshot("bond_rewards");
  EXPECT_EQ(findAll(frame("icon_clear")).size(), 2);
  tap(text("ランキング報酬"));
  waitFor(text("4〜―位"));
  screenshot("bond_ranking_rewards");
  tap(text("ランキングへ"));
  wait(1s);
  EXPECT_FALSE(sees(text("受け取る")));

  tap(frame("btn_close"));
  tap(frame("btn_connection_ja"));
  wait(400ms);
  screenshot("bond_cards");
  waitFor(text("所持枚数: 0枚"));
}

TEST_F(BondPlay, PointNoticesLeaveByThemselvesOrByAKey) {
  View& screen = startBlank();
  const CharacterList cast{player().characters().findByCharaId("アカリ"),
                           player().characters().findByCharaId("ミミ")};
  int ended = 0;
  screen.add<CharaPointUpPopup>().show(cast, 5, [&] { ++ended; });
  screen.add<CharaPointNotification>().show({.charas = cast, .onHidden = [&] { ended += 10; }});
  wait(1s);
  screenshot("bond_notices");
  waitFor(text("会話でキズナポイントが+5変動しました"));
  pressKey("escape");
  wait(3400ms);
  EXPECT_EQ(ended, 1);
  wait(200ms);
  EXPECT_EQ(ended, 11);
}

}  // namespace
}  // namespace zq
