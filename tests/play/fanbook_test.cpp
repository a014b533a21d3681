// The fanbook shelf and its pages.
#include "core/text.hpp"
#include "model/product_item_bag.hpp"
#include "scene/empty.hpp"
#include "scene/fanbook_list.hpp"
#include "support/driver.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {
namespace {

// Opens the fanbook shelf with and without the book in the player's bag, then reads, resizes and
// closes it. Ownership is given between two starts or before the shelf is shown, because the shelf
// must find the item when it opens. Page turns are made by swipes in content units and checked by
// where the page's image comes to rest. The game's music and ads are watched as well, since the
// book blocks ads while open and must give both back when it closes.
class FanbookPlay : public Play {
protected:
  /// So far on the page, at any shape of window.
  void swipe(double dx) { drag(onScreen({200, 0}), onScreen({200 + dx, 0})); }
  // The centre is compared exactly, so a page that is still sliding counts as not there.
  bool isAt(const std::string& page) {
    return waitFor(frame(page)).contentBounds().center() == CONTENT_CENTER;
  }
};

TEST_F(FanbookPlay, ABookThatIsNotOwnedSaysHowToGetIt) {
  startAt(FANBOOK_LIST_SCENE.name);
  wait(500ms);
  screenshot("fanbook_not_owned");
  EXPECT_FALSE(sees(frame("thumbnail_fanbook1")));
  EXPECT_TRUE(sees(frame("icon_lock")));
  tap(frame("thumbnail_fanbook1_locked"));
  tap(text("詳細"));
  wait(500ms);
  // The detail window covers the shelf, and the book has not opened behind it.
  EXPECT_FALSE(canTap(frame("thumbnail_fanbook1_locked")));
  EXPECT_FALSE(sees(text("目次")));
}

TEST_F(FanbookPlay, PagesTurnBySwipesAndByTitleWithoutAds) {
  startAt(FANBOOK_LIST_SCENE.name);
  // Needs a running player, hence a start before it; the start after it shows the shelf with the
  // book owned.
  player().productItemBag().add({.itemId = "early_bonus"});
  startAt(FANBOOK_LIST_SCENE.name);
  // Gives the closing check at the end a known track to find again.
  ui().bgm.play("audio/bgm/home.mp3");
  screenshot("fanbook_list");
  tap(frame("thumbnail_fanbook1"));
  wait(2s);
  screenshot("fanbook");
  EXPECT_TRUE(ui().ads.isBlocked());
  EXPECT_FALSE(sees(frame("ad_banner")));

  // There is nothing before the cover, so pulling backwards leaves it in place.
  swipe(200);
  EXPECT_TRUE(isAt("cover"));
  swipe(-20);
  // A flick with no move between: the finger lifts 200 units of the page from where it went down.
  device().stage.input().press(CONTENT_CENTER + onScreen({120, -60}));
  device().stage.input().release(CONTENT_CENTER + onScreen({-80, -60}));
  wait(1s);
  EXPECT_TRUE(isAt("cast_1"));
  tap(text("館の案内"));
  swipe(-200);
  EXPECT_TRUE(isAt("places"));
  // A pull of 19 units is too short to turn the page, which slides back during the wait.
  swipe(19);
  wait(1s);
  EXPECT_TRUE(isAt("places"));
  // The menu stays out of reach until the page is tapped.
  EXPECT_FALSE(canTap(text("ファンブックを閉じる")));

  tapAt(0, 0);
  wait(300ms);
  tap(text("ファンブックを閉じる"));
  waitFor(frame("ad_banner"));
  EXPECT_FALSE(ui().ads.isBlocked());
  EXPECT_EQ(ui().bgm.currentAudioSource(), "audio/bgm/home.mp3");
}

TEST_F(FanbookPlay, TheMenuKeepsTheDevicesScaleOnANarrowScreen) {
  startAt(FANBOOK_LIST_SCENE.name);
  player().productItemBag().add({.itemId = "early_bonus"});
  startAt(FANBOOK_LIST_SCENE.name);
  const auto menuHeight = [this] {
    return waitFor(text("ファンブックを閉じる")).contentBounds().height;
  };
  tap(frame("thumbnail_fanbook1"));
  wait(1s);
  const double wide = menuHeight();
  resize({960, 720});
  wait(1s);
  screenshot("fanbook_narrow");
  // Bounds are in content units, so the same height before and after the resize means that the
  // menu kept its size.
  EXPECT_NEAR(menuHeight(), wide, 0.01);
  EXPECT_TRUE(canTap(text("ファンブックを閉じる")));
}

TEST_F(FanbookPlay, AShelfOfMoreThanFourScrollsToTheLastBook) {
  startAt(EMPTY_SCENE.name);
  std::string books;
  // Four books that the player does not own, then the owned one, which lands past the visible part
  // of the shelf.
  for (const char* itemId : {"a", "b", "c", "d", "early_bonus"}) {
    books += fill(R"({"itemId": "%s", "name": "%s", "thumbnail": "thumbnail_fanbook1",
                  "pages": [{"image": "cover.jpg", "title": "表紙"}]},)",
                  itemId, itemId);
  }
  // Each record ends in a comma, and JSON allows none after the last.
  books.pop_back();
  dir.write("patches/json/fanbooks.json", R"({"data": [)" + books + "]}");
  game().files.usePatches(dir.path() / "patches");
  player().productItemBag().add({.itemId = "early_bonus"});
  game().gotoScene2(FANBOOK_LIST_SCENE);
  waitForScene(FANBOOK_LIST_SCENE.name);

  scroll({0, 0}, {0, 3});
  wait(1s);
  screenshot("fanbook_shelf");
  EXPECT_EQ(findAll(frame("icon_lock")).size(), 4);
  // Tapped where it shows, inside the shelf's right edge.
  const Vec2 last = waitFor(frame("thumbnail_fanbook1")).contentBounds().center() - CONTENT_CENTER;
  // Puts the book's centre left of 381, so the tap cannot land past the edge.
  ASSERT_LT(last.x, 500 - 120 + 1);
  tapAt(last.x, last.y);
  waitFor(text("目次"));
  EXPECT_TRUE(sees(text("表紙")));
}

}  // namespace
}  // namespace zq
