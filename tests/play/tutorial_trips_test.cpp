// Where the page buttons of the help pages lead, and the way back from there.
#include "model/part_time_job.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/club_room/present.hpp"
#include "scene/fanbook_list.hpp"
#include "scene/part_time_job.hpp"
#include "scene/vantor_product_shop.hpp"
#include "support/club_play.hpp"
#include "support/help_pages.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

// Follows the buttons of help pages to the screens they open and checks what the player finds
// there and after going back. The fixture's methods bring up the pages and compare the shop's
// scroll position, while the tests tap through the pages. A product's height is measured in a shop
// opened directly for it and later compared with the shop that a page opened, so the measuring has
// to come before the trip.
class TutorialTrips : public ClubPlay {
public:
  using ClubPlay::enter;

  /// Brings in the pay of a finished job, whose popup shows its help first when `money` is not
  /// cleared.
  void collectPay() {
    enter(CLUB_ROOM_SCENE);
    JobTimer& timer = player().jobTimer();
    // A failed ASSERT_TRUE leaves only this method; the test that called it runs on.
    ASSERT_TRUE(timer.startJob("long"));
    waitUntil([&] { return timer.getSecondsLeft() > 0s; }, "the job");
    timer.shorten(4h);
    // Forced before the tap that brings in the pay, since the text awaited below names a fixed
    // count of tickets.
    ui().random.force({12});
    tap(frame("btn_job_icon3"));
    waitFor(text("福引券 1枚"));
  }

  /// Where the shop, opened for the product, shows it: the top of its list.
  double topOfShopFor(const std::string& product) {
    enter(VANTOR_PRODUCT_SHOP_SCENE, {.productIdToScroll = product});
    return waitFor(frame(product)).contentBounds().center().y;
  }

  /// A first visit of the screen, whose help pages open after their delay.
  template <class Params>
  void visitFirst(SceneId<Params> scene) {
    // Has to come before the scene is entered, or help cleared earlier would keep the pages away.
    player().tutorial().reset();
    enter(scene);
    wait(1100ms);
  }

  // The scene's name would also fit a shop left at the start of its list; the product's height,
  // within 1, shows that it scrolled to the right place.
  void expectShopAt(const std::string& product, double top) {
    waitForScene(VANTOR_PRODUCT_SHOP_SCENE.name);
    EXPECT_NEAR(waitFor(frame(product)).contentBounds().center().y, top, 1) << product;
  }
};

struct ShopTrip {
  // Labels traces and screenshots. Two trips share PART_TIME_JOB_SCENE, so a scene's name would
  // not tell them apart.
  const char* screen;
  // Gets the fixture as an argument because the table's lambdas capture nothing; what they call on
  // it has to be public.
  std::function<void(TutorialTrips&)> open;
  /// Taps on "次へ" before the page with "ショップへ".
  int pagesBefore;
  // Serves both as the id the shop scrolls to and as the name of the frame looked up there.
  const char* product;
  const char* cameBackTo;
};

TEST_F(TutorialTrips, AShopButtonOpensTheShopAtItsProductAndLeadsBackToTheScreen) {
  const std::vector<ShopTrip> trips{
      {"fanbook_list",
       [](TutorialTrips& t) {
         t.enter(FANBOOK_LIST_SCENE);
         t.tap(frame("thumbnail_fanbook1_locked"));
         t.tap(text("詳細"));
       },
       1, "ライフ大", FANBOOK_LIST_SCENE.name},
      {"part_time_job_help",
       [](TutorialTrips& t) {
         t.enter(PART_TIME_JOB_SCENE);
         t.tap(frame("btn_help"));
       },
       1, "ふくびき券大", PART_TIME_JOB_SCENE.name},
      {"part_time_job_first", [](TutorialTrips& t) { t.visitFirst(PART_TIME_JOB_SCENE); }, 2,
       "ふくびき券大", PART_TIME_JOB_SCENE.name},
      {"present_first", [](TutorialTrips& t) { t.visitFirst(PRESENT_SCENE); }, 1, "マネー大",
       PRESENT_SCENE.name},
      {"pay_help",
       [](TutorialTrips& t) {
         t.collectPay();
         t.tap(frame("btn_help"));
       },
       0, "マネー大", CLUB_ROOM_SCENE.name},
  };
  for (const ShopTrip& trip : trips) {
    SCOPED_TRACE(trip.screen);
    start();
    const double top = topOfShopFor(trip.product);
    trip.open(*this);
    // The first visit to the part-time job needs two taps where its help button needs one; for
    // "pay_help" the loop does not run, as the shop button is on the page that opens.
    for (int page = 0; page < trip.pagesBefore; ++page) {
      tap(text("次へ"));
    }
    wait(400ms);
    screenshot(std::string("trip_") + trip.screen);
    tap(text("ショップへ"));
    expectShopAt(trip.product, top);
    wait(400ms);
    screenshot(std::string("trip_") + trip.screen + "_shop");
    tap(frame("btn_back"));
    waitForScene(trip.cameBackTo);
    // The checks below are for things that must be absent, so pages that reopen late get time to
    // show first.
    wait(600ms);
    screenshot(std::string("trip_") + trip.screen + "_back");
    EXPECT_FALSE(sees(text("ショップへ")));
    EXPECT_EQ(game().scenes.overlayId(), "");
    quit();
  }
}

TEST_F(TutorialTrips, TheFirstPaysMoneyHelpLeadsToTheShopAndTheTicketsHelpWaitsInTheHub) {
  start();
  const double moneyTop = topOfShopFor("マネー大");
  const double ticketTop = topOfShopFor("ふくびき券大");
  player().tutorial().reset();
  // Cleared after the reset, which would undo it. The help on money stays uncleared, as
  // collectPay() needs for it to show first.
  player().tutorial().clear("clubRoom");
  collectPay();
  waitFor(text("マネーについて"));
  tap(text("ショップへ"));
  expectShopAt("マネー大", moneyTop);
  tap(frame("btn_back"));
  waitForScene(CLUB_ROOM_SCENE.name);
  // The return brings up the ticket's page, not the money page a second time.
  waitFor(text("福引券について"));
  EXPECT_TRUE(sees(text("動画を見る"))) << "the pay waits under the help";
  wait(500ms);
  screenshot("trip_pay_ticket_after_shop");
  tap(text("ショップへ"));
  expectShopAt("ふくびき券大", ticketTop);
}

TEST_F(TutorialTrips, TheBondPagesLeadToTheClubRoomUnlessShownOverAnotherScreen) {
  start();
  enter(CHARA_LEVEL_DETAIL_SCENE, {"bond/アカリ", "bond"});
  tap(frame("btn_how_to_play"));
  wait(400ms);
  screenshot("trip_bond_points");
  tap(text("部室へ"));
  waitForScene(CLUB_ROOM_SCENE.name);
  wait(600ms);
  screenshot("trip_bond_points_club_room");
  EXPECT_FALSE(sees(text("部室へ")));

  // Over the black scene, as over the investigation's map: the pages close and the page stays.
  enter(EMPTY_SCENE);
  // The overlay leaves EMPTY_SCENE as the current scene, so the same button now has to close the
  // pages without changing either id.
  game().showOverlay(CHARA_LEVEL_DETAIL_SCENE, {"bond/アカリ", "bond"});
  tap(frame("btn_how_to_play"));
  tap(text("部室へ"));
  wait(600ms);
  screenshot("trip_bond_points_overlay");
  EXPECT_FALSE(sees(text("部室へ")));
  EXPECT_EQ(game().scenes.currentId(), EMPTY_SCENE.name);
  EXPECT_EQ(game().scenes.overlayId(), CHARA_LEVEL_DETAIL_SCENE.name);
  EXPECT_TRUE(canTap(frame("btn_how_to_play")));
}

TEST_F(TutorialTrips, TheEarlyBonusPagesOpenTheHintPageOverTheFanbooks) {
  start();
  enter(FANBOOK_LIST_SCENE);
  tap(frame("thumbnail_fanbook1_locked"));
  tap(text("詳細"));
  tap(text("達成方法を見る"));
  wait(400ms);
  screenshot("trip_fanbook_hint");
  // The hint opens as a modal above the list, so the current scene has to stay the same.
  EXPECT_TRUE(ui().modal.isOpen());
  EXPECT_EQ(game().scenes.currentId(), FANBOOK_LIST_SCENE.name);
}

TEST_F(TutorialTrips, ThePresentBoxLeadsToNoShopSoItsShopButtonsCloseThePages) {
  start();
  enter(CLUB_ROOM_SCENE);
  tap(frame("btn_receive_present"));
  tap(frame("btn_help"));
  // Unlike the pages of a first visit to PRESENT_SCENE, these are opened from the box over the
  // club room, and the box must answer taps again afterwards.
  tapAButtonThatOnlyClosesThePages(*this, "ショップへ", CLUB_ROOM_SCENE.name, "trip_present_box");
  EXPECT_TRUE(canTap(text("すべて受け取る")));
}

}  // namespace
}  // namespace zq
