// Giving presents to the cast.
#include "scene/club_room/present.hpp"

#include "model/character_log.hpp"
#include "model/item_bag.hpp"
#include "model/kizuna_event.hpp"
#include "scene/reward_receive_popup.hpp"
#include "support/club_play.hpp"

namespace zq {
namespace {

// Every test takes the same steps up to the offer of a video, then answers it in its own way.
class Giving : public ClubPlay {
protected:
  // The page is opened for ゴウ but the gift goes to アカリ, so points given to the page's own event
  // would show. Of the two amounts tapped the later counts: 3 of the 4 held, which leaves 1.
  void chooseThreeFavourites() {
    start();
    player().itemBag().putInPresent("金平糖", 4);
    enter(PRESENT_SCENE, {.eventId = "bond/ゴウ"});
    screenshot("present_charas");
    tap(frame("0_akari_1"));
    tap(text("選択"));
    waitFor(text("プレゼント確認"));
    tap(text("1個"));
    tap(text("3個"));
    EXPECT_TRUE(sees(text("キズナレベル：1 → 2")));
    wait(300ms);
    screenshot("present_confirm");
    tap(text("プレゼントする"));
    wait(300ms);
    screenshot("present_last_question");
    tap(text("渡す"));
  }

  int held() { return player().itemBag().presentBag.howManyNumber("金平糖"); }
};

TEST_F(Giving, AGiftWithTheVideoBonusGoesToTheChosenCharactersBond) {
  chooseThreeFavourites();
  tap(text("動画を見る"));
  // The longer limit leaves time for the video to play.
  waitFor(text("225"), 20s);
  EXPECT_EQ(player().kizunaEvents().findById("bond/アカリ")->point, 225);
  EXPECT_EQ(held(), 1);

  waitFor(text("OK"));
  wait(3s);
  screenshot("present_points");
  tap(text("OK"));
  wait(1s);
  screenshot("present_line");
  // Presses Escape at each poll, so the test needs no fixed number of lines before the rewards.
  waitUntil(
      [this] {
        pressKey("escape");
        return game().scenes.overlayId() == REWARD_RECEIVE_POPUP_SCENE.name;
      },
      "the rewards");
  waitFor(text("最初の謎"));
  game().hideOverlay();
  waitFor(text("大好物！"));
  wait(600ms);
  screenshot("present_page");
}

TEST_F(Giving, ANewMemberIsCelebratedBeforeTheRewards) {
  chooseThreeFavourites();
  // A canned reply that brings a new member and a still together, so both the celebration and the
  // rewards are due and their order shows.
  server.answer("/friendPoints", 200, R"({"kizunaEventRecord": {"sumPoint": 150}, "rewards": [
    {"id": 1, "unlockCharacterIds": ["ノア"], "stillIds": ["アカリ_1"]}]})");
  tap(text("見ない"));
  waitFor(text("OK"));
  wait(3s);
  tap(text("OK"));
  waitUntil(
      [this] {
        pressKey("escape");
        return sees(text("がやってきました！"));
      },
      "the celebration");
  // The rewards must not have opened yet. They come only after this "OK".
  EXPECT_EQ(game().scenes.overlayId(), "");
  tap(text("OK"));
  waitForScene(REWARD_RECEIVE_POPUP_SCENE.name);
  EXPECT_EQ(player().gameManager().getUnlockCharas().back(), "ノア");
}

TEST_F(Giving, EveryGiftShowsTheRoomsBackgroundAsTheCatalogueHasItThen) {
  chooseThreeFavourites();
  // Written once the present page is already open, so a background read on entering would miss it.
  // The frame is named after dawn.jpg without its extension.
  dir.write("patches/json/club_room_bg.json",
            R"({"data": [{"bgId": "デフォルト", "image": "dawn.jpg", "ownedFirst": true}]})");
  game().files.usePatches(dir.path() / "patches");
  tap(text("見ない"));
  waitFor(frame("dawn"));
}

TEST_F(Giving, AGiftStillCountsAfterThePlayerHasLeft) {
  chooseThreeFavourites();
  server.stall("/friendPoints");
  tap(text("見ない"));
  // Lets the request go out and stall before the scene is left. Only then is the server healed,
  // and the bag must still drop from 4 to 1.
  wait(1s);
  enter(EMPTY_SCENE);
  server.heal();
  waitUntil([this] { return held() == 1; }, "the presents to leave the bag");
  EXPECT_EQ(player().characterLogs().findByCharaId("アカリ").characterStories.size(), 1u);
}

TEST_F(Giving, AFailedPostSaysSoAndKeepsThePresents) {
  chooseThreeFavourites();
  server.drop("/friendPoints");
  tap(text("見ない"));
  waitFor(text("通信に失敗しました。"));
  // Still all 4: the presents leave the bag only when the post succeeds.
  EXPECT_EQ(held(), 4);
}

}  // namespace
}  // namespace zq
