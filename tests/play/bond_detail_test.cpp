// The screen of one bond event.
#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/item_bag.hpp"
#include "model/user.hpp"
#include "platform/skeleton/skeleton_sprite.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/empty.hpp"
#include "support/driver.hpp"
#include "view/bond/chara_point_notices.hpp"
#include "view/bond/kizuna_event_rewards.hpp"
#include "view/club_room/present_select_popup.hpp"
#include "view/give_to_chara.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

// Idle ads are off for all these tests, so none can come up over the screens during the long
// waits.
struct BondPlay : Play {
  BondPlay() { configure("__isIdleAdsEnabled", "false"); }

  // The event id is the group followed by the character, so "bond" opens "bond/アカリ".
  void open(const std::string& group) {
    game().gotoScene2(CHARA_LEVEL_DETAIL_SCENE, {group + "/アカリ", group});
    waitForScene("scene.chara_level_detail");
  }
  // Rows count from 0 in the order they are found, and each tap adds one present.
  void raiseCount(size_t row, int times) {
    for (int i = 0; i < times; ++i) {
      tap(frame("btn_small_plus").nth(row));
      wait(300ms);
    }
  }
  // Writes the points into the server's table without any gift being made, so a ranking can be set
  // up before the screen asks for it. The user id goes in unquoted and must therefore be a number.
  void givePoints(const std::string& userId, const std::string& group, int points) {
    server.sql(
        fmt::format("INSERT INTO bond_points VALUES ({}, '{}/アカリ', {})", userId, group, points));
  }
};

// Back replaces the loading notice with the question about quitting, and answering it leaves no
// modal although the event has not arrived. The reward button is then reachable but must do
// nothing.
TEST_F(BondPlay, ItsButtonsWaitForTheEventWhenAnotherModalTookTheNoticeDown) {
  startAt("scene.empty");
  open("unknown");
  waitFor(text("イベント情報を取得中"));
  pressKey("back");
  tap(text("いいえ"));
  waitUntilGone(text("アプリを終了しますか？"));
  tap(frame("btn_reward"));
  wait(1s);
  EXPECT_EQ(game().scenes.currentId(), "scene.chara_level_detail");
  EXPECT_FALSE(ui().modal.isOpen());
}

TEST_F(BondPlay, AGiftRaisesSeveralLevelsAndAFailedOneCostsNothing) {
  startAt("scene.empty");
  player().itemBag().putInPresent("金平糖", 6);
  // Dropped before the screen opens, so the loading notice stays up until the server heals.
  server.drop("/kizunaEventRecords");
  open("bond");
  waitFor(text("イベント情報を取得中"));
  server.heal();
  waitUntilGone(text("イベント情報を取得中"));
  screenshot("bond");
  waitFor(text("レベルアップまであと 100pt"));

  tap(frame("btn_ties_present_b"));
  raiseCount(0, 6);
  // The giving fails at the server, and the six presents must still be in the bag afterwards.
  server.drop("/friendPoints");
  tap(text("プレゼントする"));
  tap(text("見ない"));
  tap(text("閉じる"));
  EXPECT_EQ(player().itemBag().presentBag.howManyNumber("金平糖"), 6);

  server.heal();
  tap(text("プレゼントする"));
  tap(text("見ない"));
  // One finder for both types, so that findAll() returns them in a single drawing order; the first
  // one found lies lowest.
  const Finder givingOrPopup{"the giving or the popup", [](const DisplayObject& object) {
                               return dynamic_cast<const GiveToCharaView*>(&object) ||
                                      dynamic_cast<const PresentSelectPopup*>(&object);
                             }};
  waitUntil([&] { return findAll(givingOrPopup).size() == 2; }, "the giving over the popup");
  EXPECT_TRUE(dynamic_cast<const GiveToCharaView*>(findAll(givingOrPopup).front()))
      << "the giving lies under the popups";
  waitFor(text("キズナポイントが300上がりました。"));
  // This OK comes too early and is ignored while the gauge is still filling; the one after the
  // wait is taken.
  tap(text("OK"));
  wait(3s);
  EXPECT_TRUE(sees(text("キズナポイントが300上がりました。"))) << "OK waits for the gauge";
  screenshot("bond_gift");
  tap(text("OK"));
  // Several levels are passed, so it keeps tapping until the reward popup is there instead of
  // counting the steps.
  waitUntil(
      [&] {
        tapAt(0, 0);
        return game().scenes.overlayId() == "scene.reward_receive_popup";
      },
      "the rewards");
  EXPECT_TRUE(sees(text("300  pt")));
  EXPECT_EQ(player().itemBag().presentBag.howManyNumber("金平糖"), 0);
}

TEST_F(BondPlay, SeveralPresentsCountWithCardsAndVideoAndEachRewardComesOnce) {
  startAt("scene.empty");
  // The answers for the connection and the cards must be in place before the player connects.
  server.answer("/vkrConnections", 200, "{}");
  server.answer("/vkrCards", 200, R"([{"cardId": "card_akari", "num": 4}])");
  player().user().connectVKR(game().scope, "1", "token", {});
  open("bond");
  tap(frame("btn_connection_ja"));
  waitFor(text("所持枚数: 4枚"));
  tap(frame("btn_close"));

  tap(frame("btn_ties_present_b"));
  waitFor(text("プレゼントがありません"));
  wait(300ms);
  screenshot("bond_no_presents");
  tap(frame("btn_close"));

  ItemBag& bag = player().itemBag();
  bag.putInPresent("金平糖", 7);
  bag.putInPresent("紅茶", 2);
  tap(frame("btn_ties_present_b"));
  // Giving with no present chosen only brings up a message, which OK closes.
  tap(text("プレゼントする"));
  tap(text("OK"));
  raiseCount(0, 6);
  raiseCount(1, 1);
  // Six at 50 and one at 25 make 325, and the four cards add 28. With the video, 353 plus half of
  // it is 529.5, shown as 530.
  waitFor(text("獲得キズナpt：325(+28)"));
  screenshot("bond_presents");
  tap(text("プレゼントする"));
  tap(text("動画を見る"));
  waitFor(text("キズナポイントが530上がりました。"), 20s);
  wait(1s);
  screenshot("bond_video_bonus");
  EXPECT_EQ(bag.presentBag.howManyNumber("金平糖"), 1);
  EXPECT_EQ(bag.presentBag.howManyNumber("紅茶"), 1);

  // A banner may lead away in the middle of the animation.
  game().gotoScene2(EMPTY_SCENE);
  waitForScene("scene.empty");
  open("bond");
  tap(frame("btn_ties_present_b"));
  raiseCount(0, 1);
  tap(text("プレゼントする"));
  tap(text("見ない"));
  waitFor(text("キズナポイントが54上がりました。"));
  EXPECT_FALSE(sees(text("キズナポイントが530上がりました。")));
  EXPECT_EQ(player().characterLogs().findByCharaId("アカリ").characterStories.size(), 1u);
  EXPECT_EQ(bag.costumeBag.howManyNumber("アカリ_accessory_casual"), 1);
}

TEST_F(BondPlay, AClosedRankingOrdersItsPlayersAndPaysOnce) {
  startAt("scene.empty");
  // A second player with a directory of its own, meeting the first only through the server.
  Driver rival(*this, dir.path() / "rival");
  rival.startAt("scene.empty");
  rival.player().user().editProfile(rival.game().scope, "ライバル", "ミミ", {});
  rival.wait(0ms);
  // 500 points against 900 put the player second, hence the icon checked below.
  givePoints(player().user().id(), "2024-05", 500);
  givePoints(rival.player().user().id(), "2024-05", 900);

  open("2024-05");
  screenshot("bond_event");
  EXPECT_TRUE(sees(frame("icon_2nd")));
  tap(text("ランキング表示"));
  tap(text("受け取る"));
  wait(400ms);
  screenshot("bond_ranking");
  // A smaller y is higher on the screen, so the rival stands above the player.
  EXPECT_LT(waitFor(text("ライバル")).contentBounds().y,
            waitFor(text("お名前未設定")).contentBounds().y);
  EXPECT_TRUE(player().itemBag().costumeBag.isOwn("アカリ_body_festive"));

  tap(text("実績").nth(0));
  // The button becomes unreachable once the achievements lie over the ranking, which tells that
  // they have opened.
  waitUntil([this] { return !canTap(text("実績").nth(0)); }, "the rival's achievements");
  wait(1s);
  screenshot("bond_achievements");
  tap(frame("btn_close"));

  tap(text("報酬"));
  wait(400ms);
  screenshot("bond_rewards");
  EXPECT_EQ(findAll(frame("icon_clear")).size(), 2);
  tap(text("ランキング報酬"));
  waitFor(text("4〜―位"));
  screenshot("bond_ranking_rewards");
  tap(text("ランキングへ"));
  wait(1s);
  // The reward was taken above, so coming back to the ranking must not offer it again.
  EXPECT_FALSE(sees(text("受け取る")));

  tap(frame("btn_close"));
  tap(frame("btn_connection_ja"));
  wait(400ms);
  screenshot("bond_cards");
  waitFor(text("所持枚数: 0枚"));
}

TEST_F(BondPlay, TheRankIsAskedEverySecondUntilAnsweredAlsoAfterTheScreenIsLeft) {
  startAt("scene.empty");
  givePoints(player().user().id(), "2024-05", 500);
  server.drop("/ranking");
  open("2024-05");
  wait(500ms);
  // Taken after the first failure, so the next three seconds must add exactly three requests.
  const int failed = server.count("/ranking");
  wait(3s);
  EXPECT_EQ(server.count("/ranking"), failed + 3);
  EXPECT_FALSE(sees(frame("icon_1st")));

  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  // The asking has gone on with the screen left. One answer ends it: the count taken a second
  // later no longer grows.
  server.heal();
  wait(1s);
  const int answered = server.count("/ranking");
  EXPECT_GT(answered, failed + 3);
  wait(3s);
  EXPECT_EQ(server.count("/ranking"), answered);
  // Shown again, the screen asks once more, and only once.
  open("2024-05");
  wait(3s);
  EXPECT_EQ(server.count("/ranking"), answered + 1);
  EXPECT_TRUE(sees(frame("icon_1st")));
}

TEST_F(BondPlay, PointNoticesLeaveByThemselvesOrByAKey) {
  View& screen = startBlank();
  const CharacterList cast{player().characters().findByCharaId("アカリ"),
                           player().characters().findByCharaId("ミミ")};
  // The popup adds 1 and the notification 10, so the sum tells who has ended and how often: 1
  // after the key, 11 once both have ended, while a popup ending twice would give 2.
  int ended = 0;
  screen.add<CharaPointUpPopup>().show(cast, 5, [&] { ++ended; });
  screen.add<CharaPointNotification>().show({.charas = cast, .onHidden = [&] { ended += 10; }});
  wait(1s);
  screenshot("bond_notices");
  waitFor(text("会話でキズナポイントが+5変動しました"));
  pressKey("escape");
  // With the second before it, this reaches 4.4 seconds, just short of the notification's own end;
  // 200 ms later it has gone.
  wait(3400ms);
  EXPECT_EQ(ended, 1);
  wait(200ms);
  EXPECT_EQ(ended, 11);
}

// The second costume id is not in the catalogue. The row must still keep the full height for two
// rewards.
TEST_F(BondPlay, ARewardRowIsAsHighAsItsRewardsAreManyEvenWhenOneIsNotFound) {
  View& screen = startBlank();
  const BondCatalogues catalogues{player()};
  auto& popup = screen.add<KizunaEventRewards>(catalogues);
  KizunaEvent event;
  Level level;
  level.level = 1;
  level.pointCondition = 10;
  level.costumeIds = {"アカリ_body_festive", "なくなった衣装"};
  event.levels.push_back(level);
  popup.show({.event = &event,
              .onLoadAchievements = [](const Callback<const Achievements::List&>& loaded) {
                loaded({});
              }});
  wait(300ms);
  screenshot("bond_reward_rows");
  const Finder row{"a row", [](const DisplayObject& object) {
                     return dynamic_cast<const Row*>(&object) != nullptr;
                   }};
  // An assertion that stops the test, because front() on an empty result would be undefined.
  ASSERT_EQ(findAll(row).size(), 1);
  EXPECT_EQ(dynamic_cast<const Row*>(findAll(row).front())->size.height, 300);
}

TEST_F(BondPlay, TheBottomBandLiesOverTheCharacter) {
  startAt("scene.empty");
  open("bond");
  wait(1s);
  screenshot("bond_detail");
  const Finder bandOrFigure{"the band or the character", [](const DisplayObject& object) {
                              return object.name == "black" ||
                                     dynamic_cast<const SkeletonSprite*>(&object);
                            }};
  // Found in drawing order, so the last object lies on top: with the figure first and the band
  // second, the band covers the character.
  const std::vector<DisplayObject*> drawn = findAll(bandOrFigure);
  ASSERT_EQ(drawn.size(), 2);
  EXPECT_EQ(drawn.back()->name, "black");
}

}  // namespace
}  // namespace zq
