// The user against the local server: account, lives, purchases, presents, restores, campaigns.
#include "core/dates.hpp"
#include "core/sqlite.hpp"
#include "model/game_progress.hpp"
#include "model/item_bag.hpp"
#include "model/product_item_bag.hpp"
#include "model/wallet.hpp"
#include "support/full_disk.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Plays a player's account against a local server whose replies a test can drop, stall, lose or
// replace, then compares the save, the coin balance and the requests that arrived. Calls report
// through noted() or a signal into the shared result, and settled() returns it once the work is
// done: "ok", an error code, or an empty string for a failure without one. restart() starts the
// game again on the same save, after which logIn() is needed for account calls. A new account has
// 1500 coins; ライフ大 costs 320 and brings 20 life tickets, マネー大 costs 300 and brings 12000 money,
// and remove_ad costs 600.
struct UserTest : OnlineFixture {
  /// The error code, or "ok".
  std::vector<VantorProduct> products() {
    return files.loadJson("server/products.json").list(VantorProduct::read);
  }

  // An id that the list lacks gives a product with that id and nothing else, so a test can try to
  // buy something unknown.
  VantorProduct product(const std::string& id) {
    for (const VantorProduct& each : products()) {
      if (each.productIdentifier == id) {
        return each;
      }
    }
    return {.productIdentifier = id};
  }

  /// Restores the save by the account's own code, and starts again on what came back.
  void restoreOwnCopy() {
    // The restore replaces the save under the running game, so the wallet may be read only after
    // the restart. A failed ASSERT leaves this helper alone; the calling test goes on.
    user().handover(scope, user().handoverId(), user().handoverCode(), noted());
    ASSERT_EQ(settled(), "ok");
    restart();
    logIn();
  }

  /// Uploads the save and restores that copy: it holds one big life pack, bought with coins.
  void expectTheUploadedCopyToCarryOnePurchase() {
    // The purchase must be in the save before the upload, since the restore brings back just what
    // the server holds.
    user().uploadGameData();
    settle();
    restoreOwnCopy();
    EXPECT_EQ(player().wallet().lifeTicket(), 20);
    EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320);
  }

  /// Through a login that cannot reach the server.
  void readLives() {
    // The failed login still reads the lives out of the save, but leaves the user logged out.
    server.drop();
    user().login(scope);
    settle();
    server.heal();
  }

  std::string buy(const std::string& id) {
    // The handler is connected before the purchase, because a refusal may be answered within the
    // call itself. As it is used once, it does not hear the next purchase.
    user().purchaseAnswered.once(scope, [this](const PurchaseResult& answer) {
      result = answer.isSuccess ? "ok" : answer.errorCode;
    });
    // Set first, so that the result of an earlier call cannot pass for this one.
    result = "pending";
    user().purchaseVantorProduct(product(id));
    return settled();
  }
};

TEST_F(UserTest, TheFirstLoginRegistersAndLaterOnesKeepTheAccount) {
  // Going from no lives to the first ten must not be announced as a recovery.
  user().freeLifeRecovered.connect(scope, [] { ADD_FAILURE() << "the first fill is silent"; });
  server.drop();
  user().login(scope, noted());
  EXPECT_EQ(settled(), "network-error");
  // A reply that arrives but names no user gives an empty code, unlike the lost connection above,
  // and does not log in.
  server.answer("/users", 200, "{}");
  user().login(scope, noted());
  EXPECT_EQ(settled(), "");
  EXPECT_FALSE(user().isLoggedIn());

  server.heal();
  logIn();
  const Query credentials = user().authorize();
  EXPECT_EQ(user().freeLife(), 10);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500);
  EXPECT_EQ(userProperties["ref"], "none");
  EXPECT_EQ(user().ref(), "none");

  restart();
  EXPECT_EQ(user().getTotalLife(), 0) << "until the login reads them";
  readLives();
  // Three lives are spent while offline. The login after the restart must keep the seven from the
  // save, not fill them up to ten.
  user().useLifeByAction(3);
  restart();
  logIn();
  EXPECT_EQ(user().authorize(), credentials);
  EXPECT_EQ(user().freeLife(), 7);
  // The token is a credential, so it must not show up in the log.
  EXPECT_FALSE(logged.contains(credentials.at("userToken")));
}

TEST_F(UserTest, ARegistrationAskedAgainGetsTheAccountMadeForTheDeviceUntilItsTokenIsUsed) {
  // Counts the accounts on the server itself, since the game cannot tell whether a lost request
  // made one.
  const auto accounts = [this] {
    return server.sql("SELECT count(*) FROM users").at(0).integer(0);
  };
  // The server makes the account each time, and the game cannot read the reply or never gets it.
  for (const bool isLost : {false, true, false}) {
    if (isLost) {
      server.loseReply("/users");
    } else {
      // Here the server does its work and then its reply is replaced, so the account exists
      // although the game could not read it.
      server.serveThenAnswer("/users", 200, "<html>");
    }
    user().login(scope, noted());
    settle();
    EXPECT_FALSE(user().isLoggedIn());
    logged.takeWarning("/users");
  }
  server.heal();
  logIn();
  // Three attempts without a usable reply and the login that succeeded.
  EXPECT_EQ(server.count("/users"), 4);
  EXPECT_EQ(accounts(), 1);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500) << "the welcome coins are given once";

  // Once its token has been used, the device's id gives nobody that account again.
  const Query used = user().authorize();
  // The path is taken beforehand, because the callback deletes the save in the middle of the
  // restart.
  const Path save = player().db.file();
  restart([&] { std::filesystem::remove(save); });
  logIn();
  // With the save gone the device registers anew and gets a second account, and the later login
  // adds no third.
  EXPECT_NE(user().id(), used.at("userId"));
  EXPECT_EQ(accounts(), 2);
  restart();
  logIn();
  EXPECT_EQ(accounts(), 2);
}

TEST_F(UserTest, TheLoginReadsTheLivesAndASaveBeforeItKeepsThem) {
  logIn();
  user().useLifeByAction(3);
  restart();
  int announced = 0;
  user().lifeSet.connect(scope, [&] { ++announced; });
  // This writes the user's save while the lives are still unread. They show as 0 here, and writing
  // that 0 would lose the seven in the save.
  user().setEpisodeId("main");
  EXPECT_EQ(user().getTotalLife(), 0);
  readLives();
  EXPECT_EQ(user().freeLife(), 7) << "the save before the login kept them";
  // The lives are announced once, when they are read, and not by the save before it.
  EXPECT_EQ(announced, 1);
}

TEST_F(UserTest, TheRegistrationKeepsWhereThePlayerCameFrom) {
  // The reply itself names a source, so the user keeps "poster" instead of the "none" of a plain
  // registration.
  server.answer("/users", 200, R"({"user": {"id": "u7", "token": "t7", "ref": "poster"}})");
  logIn();
  EXPECT_EQ(user().ref(), "poster");
  EXPECT_EQ(userProperties["ref"], "poster");
}

TEST_F(UserTest, AnAccountTheServerHasLostIsRenewedAndTheSaveKept) {
  logIn();
  const Query lost = user().authorize();
  user().useLifeByAction(3);
  player().wallet().earn({.money = 5});
  // The save still holds the id and token of an account that no longer exists, so the next login
  // is refused and must register again.
  server.sql("DELETE FROM users");
  restart();
  user().login(scope, noted());
  EXPECT_EQ(settled(), "ok");
  EXPECT_NE(user().authorize(), lost);
  EXPECT_EQ(user().freeLife(), 7);
  EXPECT_EQ(player().wallet().money(), 5);

  restart();
  logIn();
  // The first start and the renewal each registered. /login was asked by the second start, which
  // was refused, and by the third, which used the renewed account.
  EXPECT_EQ(server.count("/users"), 2);
  EXPECT_EQ(server.count("/login"), 2);
}

TEST_F(UserTest, AGarbledOrFailingServerChangesNothingAndIsAskedAgain) {
  // Every id and code here has a type that cannot be read as text. Each warning below names the
  // path of the first bad value.
  const char* garbled =
      R"({"user": {"id": {}}, "data": [{"id": {}}], "handoverId": [], "handoverCode": {}})";
  logIn();
  restart();
  server.answer("/login", 200, garbled);
  user().login(scope, noted());
  EXPECT_EQ(settled(), "");
  EXPECT_FALSE(user().isLoggedIn());
  EXPECT_TRUE(logged.takeWarning("/login: $.user.id"));
  server.heal();
  logIn();

  bool isLost = false;
  server.answer("/login_sessions", 500, "<html>");
  user().syncLoginSession(scope, [&] { isLost = true; });
  wait(1500ms);
  // The session is asked about again after the 500, so one failure does not end the watch.
  EXPECT_EQ(server.count("/login_sessions"), 2);
  server.heal();
  wait(1s);
  EXPECT_FALSE(isLost || !user().isLoggedIn()) << "a failing server is no other device";

  int syncs = 0;
  user().presentsSynced.connect(scope, [&] { ++syncs; });
  server.answer("/userPresents", 200, garbled);
  user().syncUserPresents();
  settle();
  EXPECT_EQ(syncs, 0);
  // The two presents from the login stay, because an unreadable reply must not replace the list
  // with an empty one.
  EXPECT_EQ(user().userPresents.data.size(), 2);
  EXPECT_TRUE(logged.takeWarning("/userPresents: $.data[0].id"));

  server.answer("/handover", 200, garbled);
  user().createHandoverCode(scope, "moving_on", noted());
  EXPECT_EQ(settled(), "");
  // Neither half of the code is kept, as an id without its code could not be used for a restore.
  EXPECT_TRUE(user().handoverId().empty() && user().handoverCode().empty());
  EXPECT_TRUE(logged.takeWarning("/handover: $.handover"));
}

TEST_F(UserTest, FreeLivesGoFirstAndATicketBecomesOneLife) {
  readLives();
  // These four lives and the one from the ticket make five. A cost of 6 is refused, a missing cost
  // is invalid, and 4 leaves one paid life, as the free ones go first.
  user().setLife(3, 1);
  user().recoverPaidLife(LifeSource::ticket, noted());
  // Without a ticket the recovery is refused and adds no life.
  EXPECT_EQ(result, "lifeTicket-shortage");
  player().wallet().earn({.lifeTicket = 1});
  user().recoverPaidLife(LifeSource::ticket);
  for (const auto& [cost, code] : {std::pair<std::optional<int>, const char*>{6, "life_shortage"},
                                   {std::nullopt, "invalid_life_action"},
                                   {4, "ok"}}) {
    user().useLifeByAction(cost, noted());
    EXPECT_EQ(result, code);
  }
  restart();
  readLives();
  EXPECT_EQ(std::pair(user().freeLife(), user().paidLife()), std::pair(0, 1));
  EXPECT_EQ(player().wallet().lifeTicket(), 0);
}

TEST_F(UserTest, LivesRefillAtTheFirstCheckAfterFiveOnTheServersClock) {
  // A refill is due when a 17:00:00 lies after the last refill and before now. A last refill at
  // exactly 17:00:00 counts as that day's, and a check at exactly 17:00:00 is still too early; one
  // second later it is due.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"06-09 16:59:59", "06-10 10:00:00", true},
      {"06-09 17:00:01", "06-10 10:00:00", false},
      {"06-10 17:00:00", "06-10 18:00:00", false},
      {"06-10 16:00:00", "06-10 17:00:00", false},
      {"06-10 16:00:00", "06-10 17:00:01", true}};
  const auto seconds = [&](const char* date) {
    return toUnixTime(convertOsTime(clock, std::string("2024-") + date));
  };
  for (const auto& [last, now, isDue] : cases) {
    restart();
    // The save is written after the restart and before readLives(), which is what reads it.
    save("user",
         fmt::format(R"({{"freeLife": 4, "freeLifeRecoveryTimestamp": {}}})", seconds(last)));
    readLives();
    // The time comes from the server's reply, so the dates of the cases need no change to the
    // device's clock.
    server.answer("/timestamp", 200, std::to_string(seconds(now)));
    int refills = 0;
    user().freeLifeRecovered.connect(scope, [&] { ++refills; });
    user().recoverFreeLife();
    // A second call while the first is still waiting for the time must not refill twice.
    user().recoverFreeLife();
    settle();
    EXPECT_EQ(refills, isDue ? 1 : 0) << last << " to " << now;
    EXPECT_EQ(user().freeLife(), isDue ? 10 : 4);
  }
}

TEST_F(UserTest, APurchaseTakesThePriceAndDeliversOrDoesNeither) {
  std::string phase;
  // Listens beside buy(), whose own handler keeps the error code but not the phase.
  user().purchaseAnswered.once(scope, [&](const PurchaseResult& answer) { phase = answer.phase; });
  EXPECT_EQ(buy("remove_ad"), "not_logged_in");
  EXPECT_EQ(phase, "auth");
  EXPECT_TRUE(logged.takeWarning("User:purchaseVantorProduct"));
  logIn();
  // Ids that the server holds and the game does not know, such as those of refused purchases.
  server.sql(fmt::format(
      "INSERT INTO purchase_ids VALUES ({0}, 'tr_7'), ({0}, 'tr_8'), ({0}, 'tr_10')", user().id()));
  // The server already holds 7, 8 and 10. The first purchase draws 7, is refused and goes through
  // with 9; the second does the same with 8 and 11. The third draws 10 and then 7, both taken, and
  // after one replacement the error reaches the player.
  random.force({7, 9, 8, 11, 10, 7});
  EXPECT_EQ(buy("remove_ad"), "ok");
  EXPECT_EQ(buy("ライフ大"), "ok") << "an id that collides once is replaced";
  EXPECT_EQ(buy("ライフ大"), "duplicated_zougen_id");
  EXPECT_EQ(buy("remove_ad"), "already_purchased");
  EXPECT_EQ(buy("nothing"), "product_not_found");
  EXPECT_EQ(buy("ライフ大"), "ok");
  // 1500 - 600 - 2 * 320 leaves 260 coins, less than the 320 needed.
  EXPECT_EQ(buy("ライフ大"), "coin_shortage");
  server.answer("/productPurchases", 200, "<html>");
  EXPECT_EQ(buy("ライフ大"), "");

  restart();
  logIn();
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 600 - 2 * 320);
  EXPECT_TRUE(user().coinPassbook.isPurchased("remove_ad"));
  EXPECT_TRUE(player().productItemBag().hasRemoveAdsItem());
  EXPECT_EQ(player().wallet().lifeTicket(), 40);
  // One event for each of the three purchases that went through; refusals send none.
  EXPECT_EQ(sentEvents("vantor_shop_buy").size(), 3);
}

TEST_F(UserTest, APurchaseIsPostedOnceWhateverComesWhileItIsOut) {
  logIn();
  int answers = 0;
  user().purchaseAnswered.connect(scope, [&](const PurchaseResult& answer) {
    ++answers;
    EXPECT_TRUE(answer.isSuccess);
  });
  // Holds the request back until heal(), so that everything below happens with the purchase
  // unanswered.
  server.stall("/productPurchases");
  user().purchaseVantorProduct(product("ライフ大"));
  settle();
  // A second tap, the shop's passbook and a login while the first is still out.
  user().purchaseVantorProduct(product("ライフ大"));
  user().syncCoinPassbook();
  user().login(scope);
  settle();
  // None of the three may end the waiting purchase or start another.
  EXPECT_TRUE(user().coinPassbook.isPurchasing());
  server.heal();
  settle();
  // This passbook now lists the purchase that the reply has already paid, so it must add no second
  // pack.
  user().syncCoinPassbook();
  settle();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(server.count("/productPurchases"), 1);
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320);
}

TEST_F(UserTest, APurchaseThatFailedIsNeverSentAgainOnItsOwn) {
  logIn();
  server.drop("/productPurchases");
  // The request never reached the server, so no coins were taken and no record of it will turn up
  // in a passbook.
  EXPECT_EQ(buy("ライフ大"), "");
  server.heal();
  EXPECT_EQ(buy("ライフ大"), "ok") << "the player taps again";
  user().syncCoinPassbook();
  settle();
  restart();
  logIn();
  // The dropped attempt and the player's second tap. Neither the sync nor the restart may add a
  // third.
  EXPECT_EQ(server.count("/productPurchases"), 2);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320);
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
}

TEST_F(UserTest, APurchaseThatCannotBeSavedIsNotSent) {
  logIn();
  // A purchase is written to the save before it is posted, so that its goods can still be paid if
  // the reply is lost. With no room for that note it must not be posted at all.
  fillTheDisk(player().db);
  // What the disk refused waits to be written with the next change.
  for (int i = 0; i < 200; ++i) {
    player().itemBag().putInCostume(fmt::format("costume_{:03}", i), 1);
  }
  EXPECT_TRUE(logged.takeWarning("full"));
  EXPECT_EQ(buy("ライフ大"), "");
  EXPECT_TRUE(logged.takeWarning("not sent") && logged.takeWarning("full"));
  EXPECT_EQ(server.count("/productPurchases"), 0);
  // A purchase that was not sent must not leave the shop waiting, or the next tap would be
  // refused.
  EXPECT_FALSE(user().coinPassbook.isPurchasing());

  freeTheDisk(player().db);
  EXPECT_EQ(buy("ライフ大"), "ok");
  restart();
  logIn();
  EXPECT_EQ(server.count("/productPurchases"), 1);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320);
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  // The last costume was refused by the full disk and reaches the save together with the later
  // purchase.
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber("costume_199"), 1);
}

TEST_F(UserTest, APurchaseWhoseReplyWasLostIsPaidInOnceByTheNextPassbook) {
  logIn();
  std::vector<std::string> notices;
  user().coinPassbook.latePurchasePaid.connect(
      scope, [&](const VantorProduct& paid) { notices.push_back(paid.productIdentifier); });
  // The server takes the coins and records the purchase, but the game never hears of it.
  server.loseReply("/productPurchases");
  EXPECT_EQ(buy("ライフ大"), "");
  EXPECT_EQ(player().wallet().lifeTicket(), 0);
  server.heal();
  // The first passbook shows a record with the id of the waiting purchase and pays it. The second
  // shows the same record and must pay nothing.
  for (int sync = 0; sync < 2; ++sync) {
    user().syncCoinPassbook();
    settle();
  }
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  EXPECT_THAT(notices, ElementsAre("ライフ大"));

  // Paid at the next login, after a kill that took the reply away.
  server.loseReply("/productPurchases");
  EXPECT_EQ(buy("マネー大"), "");
  restart();
  logIn();
  // Another start reads the same records again, and the money must stay at 12000.
  restart();
  logIn();
  EXPECT_EQ(player().wallet().money(), 12000);
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320 - 300);
  EXPECT_EQ(server.count("/productPurchases"), 2);
}

TEST_F(UserTest, FromRecordsWithoutIdsOnlyAOneTimeProductIsKnown) {
  logIn();
  server.loseReply("/productPurchases");
  EXPECT_EQ(buy("ライフ大"), "");
  server.loseReply("/productPurchases");
  EXPECT_EQ(buy("remove_ad"), "");
  server.heal();
  // Without ids a record tells just the product. ライフ大 can be bought many times, so its record may
  // belong to another purchase and pays nothing; remove_ad can be bought once, so its record is
  // enough.
  server.sql("UPDATE coin_records SET zougen_id = NULL");
  restart();
  logIn();
  EXPECT_TRUE(player().productItemBag().hasRemoveAdsItem());
  EXPECT_EQ(player().wallet().lifeTicket(), 0);

  // A save without the purchase, such as one kept from before it, gets the goods from the records.
  player().db.update("product_items", Json::array());
  restart();
  logIn();
  EXPECT_FALSE(player().productItemBag().hasRemoveAdsItem());
  // With no waiting purchase left to name the goods, they come from the product list, so the item
  // appears when the list is set and not at the login.
  user().coinPassbook.setProducts(products());
  EXPECT_TRUE(player().productItemBag().hasRemoveAdsItem());
}

TEST_F(UserTest, ANewIdIsNoneOfTheRecordsAndARecordPaysOnlyItsOwnPurchase) {
  logIn();
  // The first purchase takes 7. The second draws 7 again, finds it among the records, and goes on
  // to 8 before anything is sent.
  random.force({7, 7, 8});
  EXPECT_EQ(buy("ライフ大"), "ok");
  server.loseReply("/productPurchases");
  EXPECT_EQ(buy("ライフ大"), "");
  server.heal();
  user().syncCoinPassbook();
  // The passbook now lists both ids. Just tr_8 is still waiting, so 20 tickets are added to the 20
  // already paid.
  settle();
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 2 * 320);
  EXPECT_EQ(player().wallet().lifeTicket(), 40);
  std::vector<std::string> ids;
  for (const server::Request& request : server.requests("/productPurchases")) {
    ids.push_back(request.text("zougenId"));
  }
  // The id 7 was replaced before sending, so the server saw two requests and no collision.
  EXPECT_THAT(ids, ElementsAre("tr_7", "tr_8"));

  // A purchase kept from an earlier version, whose id a record of another product holds.
  save(CoinPassbook::PENDING_TABLE,
       R"([{"zougenId": "tr_7", "productIdentifier": "マネー大",
            "items": [{"type": "wallet", "itemId": "マネー", "num": 12000}]}])");
  restart();
  logIn();
  // The record tr_7 belongs to a life pack. A matching id is not enough: the product must match as
  // well, so the waiting money is not paid.
  EXPECT_EQ(player().wallet().money(), 0);

  // No id is free: nothing is sent.
  random.force({7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  EXPECT_EQ(buy("ライフ大"), "");
  EXPECT_TRUE(logged.takeWarning("no free purchase id"));
  EXPECT_EQ(server.count("/productPurchases"), 2);
  EXPECT_FALSE(user().coinPassbook.isPurchasing());
}

TEST_F(UserTest, AServerErrorMayHaveChargedSoItsPurchaseWaitsForThePassbook) {
  struct Case {
    const char* name;
    bool isServed;
    int status;
    const char* answer;
    int tickets;
  };
  logIn();
  int tickets = 0;
  // The first two cases look alike to the game, which must keep both purchases waiting. The
  // passbook then tells them apart: it has a record of the first and none of the second.
  for (const Case& test : {Case{"charged, then a 503", true, 503, "", 20},
                           Case{"a 500 that took nothing", false, 500, "", 0},
                           Case{"a refusal", false, 402, "coin_shortage", 0}}) {
    SCOPED_TRACE(test.name);
    // The two server errors carry a code in their body, yet the purchase reports an empty one,
    // because a server error is not a refusal.
    const std::string body =
        R"({"errorCode": ")" + std::string(*test.answer ? test.answer : "server_error") + R"("})";
    test.isServed ? server.serveThenAnswer("/productPurchases", test.status, body)
                  : server.answer("/productPurchases", test.status, body);
    EXPECT_EQ(buy("ライフ大"), test.answer);
    // After a 5xx the purchase stays on the waiting list. The 402 is a definite no, so its entry
    // is removed.
    EXPECT_EQ(player().db.select(CoinPassbook::PENDING_TABLE).items().size(),
              test.status >= 500 ? 1 : 0);
    server.heal();
    user().syncCoinPassbook();
    settle();
    tickets += test.tickets;
    EXPECT_EQ(player().wallet().lifeTicket(), tickets);
    // The purchase that took nothing would otherwise still be waiting when the next case counts
    // the list.
    player().db.update(CoinPassbook::PENDING_TABLE, Json::array());
    restart();
    logIn();
  }
  // Of the three purchases, only the one that was charged before its 503 took coins.
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320);
}

TEST_F(UserTest, AOneTimeProductPaysItsGoodsOnceAndTellsOnlyWhenItPaid) {
  server.seed("products.json", R"([{"productIdentifier": "starter", "price": 500,
    "isOneTime": true, "items": [{"type": "product_item_bag", "itemId": "広告撤去", "num": 1},
                                 {"type": "wallet", "itemId": "マネー", "num": 3000}]}])");
  logIn();
  int notices = 0;
  user().coinPassbook.latePurchasePaid.connect(scope, [&] { ++notices; });
  const VantorProduct starter{
      .productIdentifier = "starter",
      .price = 500,
      .isOneTime = true,
      .items = {{"product_item_bag", "広告撤去", 1}, {"wallet", "マネー", 3000}}};
  // The item came from elsewhere; what the purchase's reply brings is paid all the same.
  player().productItemBag().add(starter.items.at(0));
  const auto purchase = [&] {
    result = "pending";
    // Any refusal or failure gives an empty string here, so the checks below tell success from the
    // rest and no more.
    user().purchaseAnswered.once(
        scope, [&](const PurchaseResult& answer) { result = answer.isSuccess ? "ok" : ""; });
    user().purchaseVantorProduct(starter);
    return settled();
  };
  EXPECT_EQ(purchase(), "ok");
  EXPECT_EQ(player().wallet().money(), 3000);
  EXPECT_EQ(sentEvents("vantor_shop_buy").size(), 1);

  // From records without ids, a one-time purchase that was paid meanwhile is not paid again.
  server.sql("DELETE FROM coin_records WHERE abstract = 'purchase:starter'");
  server.loseReply("/productPurchases");
  EXPECT_EQ(purchase(), "");
  server.heal();
  server.sql("UPDATE coin_records SET zougen_id = NULL");
  // The records have no ids, so the product alone decides. As it is marked as paid, the waiting
  // entry is dropped without goods, event or notice.
  user().syncCoinPassbook();
  settle();
  EXPECT_EQ(player().wallet().money(), 3000);
  EXPECT_EQ(sentEvents("vantor_shop_buy").size(), 1);
  EXPECT_EQ(notices, 0);
  EXPECT_TRUE(player().db.select(CoinPassbook::PENDING_TABLE).items().empty());
}

TEST_F(UserTest, AHandoverCarriesTheGoodsOfAPurchaseWhoseReplyWasLost) {
  logIn();
  server.loseReply("/productPurchases");
  EXPECT_EQ(buy("ライフ大"), "");
  server.heal();
  // No code is made for a save that may lack what the account paid for.
  server.drop("/coinPassbook");
  user().createHandoverCode(scope, "moving_on", noted());
  EXPECT_EQ(settled(), "network-error");
  EXPECT_EQ(server.count("/handover"), 0);
  server.heal();
  user().createHandoverCode(scope, "moving_on", noted());
  ASSERT_EQ(settled(), "ok");
  restoreOwnCopy();
  // The tickets were paid into the save before it was uploaded, so the copy brings them back.
  EXPECT_EQ(player().wallet().lifeTicket(), 20);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 320);

  // A save restored here leaves behind what this device's account was still due.
  server.loseReply("/productPurchases");
  EXPECT_EQ(buy("マネー大"), "");
  server.heal();
  // This reply holds another account's save. The waiting マネー大 belonged to the account left behind,
  // so it must not be paid into the new one.
  server.answer("/handover", 200, R"({"gameData": {"user": {"id": 1, "token": "t"}}})");
  user().handover(scope, "name", "code", noted());
  ASSERT_EQ(settled(), "ok");
  restart();
  EXPECT_TRUE(player().db.select(CoinPassbook::PENDING_TABLE).items().empty());
  EXPECT_EQ(player().wallet().money(), 0);
}

TEST_F(UserTest, ARestoreByTheAccountsOwnCodePaysOnceEachPurchaseThatItsCopyHasNotPaid) {
  logIn();
  // Each case makes a code, which uploads the save, then buys and restores that older copy. The
  // numbers are what the case adds to the goods and takes from the coins.
  const struct {
    const char* purchases;
    std::function<void()> afterTheCode;
    int tickets;
    int money;
    int price;
    /// Whether the product list comes before the passbook at the start that pays.
    bool productsFirst;
  } cases[] = {
      {"one", [this] { EXPECT_EQ(buy("ライフ大"), "ok"); }, 20, 0, 320, false},
      {"two with an upload between them",
       [this] {
         EXPECT_EQ(buy("ライフ大"), "ok");
         user().uploadGameData();
         settle();
         EXPECT_EQ(buy("ライフ大"), "ok");
       },
       40, 0, 640, true},
      {"one whose reply was lost",
       [this] {
         server.loseReply("/productPurchases");
         EXPECT_EQ(buy("マネー大"), "");
         server.heal();
       },
       0, 12000, 300, true},
  };
  int tickets = 0;
  int money = 0;
  int balance = 1500;
  for (const auto& [purchases, afterTheCode, paidTickets, paidMoney, price, productsFirst] :
       cases) {
    SCOPED_TRACE(purchases);
    user().createHandoverCode(scope, "own_code", noted());
    ASSERT_EQ(settled(), "ok");
    afterTheCode();
    tickets += paidTickets;
    money += paidMoney;
    balance -= price;
    user().handover(scope, user().handoverId(), user().handoverCode(), noted());
    ASSERT_EQ(settled(), "ok");
    // The passbook may come before the products or after them, and later starts pay nothing.
    for (const bool productsBefore : {productsFirst, !productsFirst, productsFirst}) {
      restart();
      if (productsBefore) {
        user().coinPassbook.setProducts(products());
      }
      logIn();
      if (!productsBefore) {
        user().coinPassbook.setProducts(products());
      }
      // The totals run on over the cases: tickets 20, 60 and 60, money 0, 0 and 12000, balance
      // 1180, 540 and 240.
      EXPECT_EQ(player().wallet().lifeTicket(), tickets);
      EXPECT_EQ(player().wallet().money(), money);
      EXPECT_EQ(user().coinPassbook.getBalance(), balance);
    }
  }
}

/// A save of an earlier version has no list of paid purchases, though it holds the goods of every
/// purchase of its account but those still due; nor has a save whose list cannot be read.
TEST_F(UserTest, ASaveWithoutAReadableListOfPaidPurchasesPaysEachPurchaseOnce) {
  logIn();
  EXPECT_EQ(buy("ライフ大"), "ok");
  EXPECT_EQ(buy("マネー大"), "ok");
  const auto replaceList = [this](const std::string& sql) {
    // The path is copied first, because the SQL runs on the file in the middle of the restart,
    // without the game's own database object.
    const Path file = player().db.file();
    restart([&] { Sqlite(file).run(sql); });
  };
  // Builds a login reply that holds the account and nothing about its purchases.
  const auto account = [this] {
    const Query keys = user().authorize();
    return Json{{"id", keys.at("userId")}, {"token", keys.at("userToken")}};
  };
  // Before the cases the save holds 20 tickets and 12000 money for 620 coins. The three numbers of
  // a case are what it adds to that, so 0, 0, 0 means that old purchases must not be paid again.
  const struct {
    const char* save;
    std::string sql;
    std::function<void()> beforeTheUpgrade;
    std::function<void()> atTheFirstStart;
    int tickets;
    int money;
    int price;
    /// Of a list that cannot be read.
    std::string_view warning = "";
  } cases[] = {
      {"an earlier version's", "DROP TABLE paid_purchases", [] {}, [] {}, 0, 0, 0},
      {"an earlier version's with a purchase due", "DROP TABLE paid_purchases",
       [this] {
         server.loseReply("/productPurchases");
         EXPECT_EQ(buy("マネー大"), "");
         server.heal();
       },
       [] {}, 0, 12000, 300},
      // Neither reply names the account's purchases, so the list is not started before the kill.
      {"an earlier version's, logged in and buying without a passbook", "DROP TABLE paid_purchases",
       [] {},
       [&] {
         server.serveThenAnswer("/login", 200, encodeJson({{"user", account()}}));
         user().login(scope, noted());
         ASSERT_EQ(settled(), "ok");
         server.serveThenAnswer("/productPurchases", 200, "{}");
         // The reply confirms the purchase without a passbook, so the goods are paid but no list
         // of records comes with it. The next start must not take that record for an unpaid one.
         EXPECT_EQ(buy("ライフ大"), "ok");
         server.heal();
       },
       20, 0, 320},
      {"one with an unreadable purchase id",
       R"(UPDATE paid_purchases SET data = json_set(data, '$.zougenIds[0]', json('{"id": 5}')))",
       [] {}, [] {}, 0, 0, 0, "the list of paid purchases cannot be read"},
      {"one whose list is no record", "UPDATE paid_purchases SET data = 'paid'", [] {}, [] {}, 0, 0,
       0, "not JSON"},
  };
  int tickets = 20;
  int money = 12000;
  int balance = 1500 - 320 - 300;
  for (const auto& [save, sql, beforeTheUpgrade, atTheFirstStart, paidTickets, paidMoney, price,
                    warning] : cases) {
    SCOPED_TRACE(save);
    beforeTheUpgrade();
    replaceList(sql);
    // The products are known before any records arrive, so a mistaken payment could happen as
    // early as the login.
    user().coinPassbook.setProducts(products());
    atTheFirstStart();
    tickets += paidTickets;
    money += paidMoney;
    balance -= price;
    // The first start may have to rebuild the list of paid purchases. The next two show that the
    // rebuilt list was saved and holds.
    for (int start = 0; start < 3; ++start) {
      restart();
      logIn();
      user().coinPassbook.setProducts(products());
      EXPECT_EQ(player().wallet().lifeTicket(), tickets);
      EXPECT_EQ(player().wallet().money(), money);
      EXPECT_EQ(user().coinPassbook.getBalance(), balance);
    }
    EXPECT_TRUE(warning.empty() || logged.takeWarning(warning));
  }
}

/// The save that a restore wrote is the next start's: the run that wrote it pays nothing into the
/// save it left, nor tells of what it would pay.
TEST_F(UserTest, TheRunOfARestorePaysNothingAndTheNextStartPaysEachPurchaseOnce) {
  logIn();
  std::vector<std::string> notices;
  // A restart replaces the user, so the handler has to be connected again after each one.
  const auto hearNotices = [&] {
    user().coinPassbook.latePurchasePaid.connect(
        scope, [&](const VantorProduct& paid) { notices.push_back(paid.productIdentifier); });
  };
  hearNotices();
  // The copy is uploaded before the purchases, so the restored save has neither their goods nor an
  // entry saying that they are due.
  user().createHandoverCode(scope, "own_code", noted());
  ASSERT_EQ(settled(), "ok");
  for (const char* lost : {"マネー大", "remove_ad"}) {
    server.loseReply("/productPurchases");
    EXPECT_EQ(buy(lost), "");
  }
  server.heal();
  // Copies the ids of both purchases out of the waiting list before the restore replaces the save.
  // The passbook made from them below looks like one that would normally pay both.
  Json records = Json::array();
  for (const JsonReader& due : player().db.select(CoinPassbook::PENDING_TABLE).items()) {
    records.push_back({{"abstract", "purchase:" + due["productIdentifier"].text()},
                       {"zougenId", due["zougenId"].text()}});
  }
  user().handover(scope, user().handoverId(), user().handoverCode(), noted());
  ASSERT_EQ(settled(), "ok");
  // The server refuses the token that the restore replaced, so only a passbook sent before it
  // can come now.
  server.answer("/coinPassbook", 200,
                encodeJson({{"coinPassbook", {{"paidBalance", 600}, {"records", records}}}}));
  user().syncCoinPassbook();
  settle();
  server.heal();
  user().coinPassbook.setProducts(products());
  // Both the records and the products are known now, yet nothing is paid: the goods would go into
  // a save that is no longer the one on disk, and the notice would promise something the next
  // start does not show.
  EXPECT_EQ(player().wallet().money(), 0);
  EXPECT_FALSE(player().productItemBag().hasItem("広告撤去"));
  EXPECT_THAT(notices, testing::IsEmpty());

  // The first start pays both purchases from the server's records, and the next two add nothing.
  for (int start = 0; start < 3; ++start) {
    restart();
    hearNotices();
    logIn();
    user().coinPassbook.setProducts(products());
    EXPECT_EQ(player().wallet().money(), 12000);
    EXPECT_TRUE(player().productItemBag().hasItem("広告撤去"));
    EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 300 - 600);
  }
  // One notice for each product over all three starts. Which of the two is paid first does not
  // matter.
  EXPECT_THAT(notices, testing::UnorderedElementsAre("マネー大", "remove_ad"));
}

TEST_F(UserTest, ACodeAndAnUploadWaitForThePurchaseThatIsOutAndCarryItsGoods) {
  logIn();
  // Reads the copy on the server, not the local wallet, and gives -1 while nothing has been
  // uploaded.
  const auto uploadedTickets = [this] {
    const SqlRow row = server.sql("SELECT game_data FROM users").at(0);
    return row.isNull(0) ? -1 : readJson(row.text(0))["wallet"]["lifeTicket"].integer(0);
  };
  server.stall("/productPurchases");
  user().purchaseVantorProduct(product("ライフ大"));
  settle();
  user().createHandoverCode(scope, "moving_on", noted());
  settle();
  // The request for a code is neither refused nor sent; it waits until the purchase has been
  // answered.
  EXPECT_EQ(result, "pending");
  EXPECT_EQ(server.count("/handover"), 0);
  server.heal();
  ASSERT_EQ(settled(), "ok");
  // The copy that went with the code already has the 20 tickets, so the purchase was paid in
  // before the upload was made.
  EXPECT_EQ(uploadedTickets(), 20);

  server.stall("/productPurchases");
  user().purchaseVantorProduct(product("ライフ大"));
  settle();
  user().uploadGameData();
  settle();
  // A plain upload waits in the same way, and the copy then holds both packs.
  EXPECT_EQ(server.count("/gameData"), 0);
  server.heal();
  settle();
  EXPECT_EQ(uploadedTickets(), 40);

  restoreOwnCopy();
  EXPECT_EQ(player().wallet().lifeTicket(), 40);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500 - 2 * 320);
}

TEST_F(UserTest, ARestoreIsRefusedWhileAPurchaseIsOutAndItsGoodsStay) {
  logIn();
  user().createHandoverCode(scope, "moving_on", noted());
  ASSERT_EQ(settled(), "ok");
  // Making a code and restoring share the path /handover. Restores are the GET requests, so only
  // these are counted.
  const auto restores = [this] {
    return std::ranges::count(server.requests("/handover"), "GET", &server::Request::method);
  };
  server.stall("/productPurchases");
  user().purchaseVantorProduct(product("ライフ大"));
  settle();
  user().handover(scope, user().handoverId(), user().handoverCode(), noted());
  // The refusal comes at once, without waiting for the purchase, and nothing is sent.
  EXPECT_EQ(result, User::ERR_PURCHASE_OUT);
  server.heal();
  settle();
  EXPECT_EQ(restores(), 0);
  // A refused restore must leave the save writable, or the tickets of the waiting purchase could
  // not be stored.
  EXPECT_FALSE(player().db.isLocked());
  EXPECT_EQ(player().wallet().lifeTicket(), 20);

  // Once it has answered the save may go, and the copy uploaded since carries the goods.
  expectTheUploadedCopyToCarryOnePurchase();
}

TEST_F(UserTest, APurchaseIsRefusedWhileARestoreOrACodeIsOut) {
  logIn();
  user().createHandoverCode(scope, "moving_on", noted());
  ASSERT_EQ(settled(), "ok");
  const std::string code = user().handoverCode();
  // Keeps the request to /handover out, tries a purchase, then lets the request end. Both report
  // into result: buy() reads its refusal first, and the second settled() then gives the outcome of
  // the restore or the code.
  const auto refusedWhile = [this](const std::function<void()>& ask) {
    server.stall("/handover");
    ask();
    settle();
    EXPECT_EQ(result, "pending");
    EXPECT_EQ(buy("ライフ大"), User::ERR_HANDOVER_OUT);
    server.heal();
    EXPECT_EQ(settled(), "ok");
    EXPECT_EQ(server.count("/productPurchases"), 0);
  };
  // The goods would be paid into the save that the restore replaces.
  refusedWhile([&] { user().handover(scope, "moving_on", code, noted()); });
  // The restore replaced the save, so the purchase can be checked only after a new start.
  restart();
  logIn();
  EXPECT_EQ(player().wallet().lifeTicket(), 0);
  EXPECT_EQ(user().coinPassbook.getBalance(), 1500);

  // The code would be given for a save without them.
  refusedWhile([&] { user().createHandoverCode(scope, "moving_on", noted()); });
  // The block ends with the request, so the same purchase now goes through.
  EXPECT_EQ(buy("ライフ大"), "ok");
  expectTheUploadedCopyToCarryOnePurchase();
}

TEST_F(UserTest, APresentIsGrantedOnceAndNeverWithoutItsReceipt) {
  int grants = 0;
  // The callback stands for handing over the goods, so grants shows whether they were given, apart
  // from the returned value.
  const auto take = [&] { return user().receivePresent("2", "マネー", [&] { ++grants; }); };
  EXPECT_FALSE(take());
  EXPECT_TRUE(logged.takeWarning("User:receivePresent"));
  logIn();
  EXPECT_EQ(user().getReceivablePresents().size(), 2);
  EXPECT_TRUE(take());
  restart();
  logIn();
  // The receipt was saved with the grant, so after a restart the same present is refused and its
  // callback does not run.
  EXPECT_FALSE(take());
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(user().getReceivablePresents().size(), 1);
}

TEST_F(UserTest, AMalformedRestoreChangesNothing) {
  player().wallet().earn({.money = 5});
  const std::string account = R"("user": {"id": 1, "token": "t"})";
  // In turn: no data, no account, a table without the account, a name with a quote and SQL in it,
  // two names that are not tables of a save, and a table that holds a plain number. Each must be
  // refused before anything is written.
  for (const std::string& gameData : std::vector<std::string>{
           "null", "{}", R"({"wallet": {}})", "{" + account + R"(, "a\"; DROP TABLE wallet": {}})",
           "{" + account + R"(, "Downloaded_Files": {}})",
           "{" + account + R"(, "sqlite_master": {}})", "{" + account + R"(, "wallet": 7})"}) {
    server.answer("/handover", 200, R"({"gameData": )" + gameData + "}");
    user().handover(scope, "name", "code", noted());
    EXPECT_EQ(settled(), "failed-handover") << gameData;
  }
  // Reads the database itself, which shows that none of the refused restores touched the stored
  // table.
  EXPECT_EQ(player().db.select("wallet")["money"].integer(), 5);

  server.answer("/handover", 200, R"({"gameData": {)" + account + "}}");
  user().handover(scope, "name", "code", noted());
  EXPECT_EQ(settled(), "ok");
  // Earned after the restore by the run that still has the old wallet in memory. It must not be
  // written over the restored save, so the next start has 0 and not 6.
  player().wallet().earn({.money = 1});
  restart();
  EXPECT_EQ(player().wallet().money(), 0);
  EXPECT_EQ(user().id(), "1");
}

TEST_F(UserTest, ARestoreThatTheDiskRefusesIsNeverWrittenLater) {
  player().wallet().earn({.money = 5});
  // Called for its effect alone, while the disk still has room.
  user();
  fillTheDisk(player().db);
  // Large enough to need new space in the database file, so the restore cannot fit into what the
  // full disk leaves.
  const std::string roomy = fmt::format(R"("notes": {{"text": "{}"}})", std::string(9000, 'x'));
  server.answer("/handover", 200,
                R"({"gameData": {"user": {"id": 1, "token": "t"}, )" + roomy + "}}");
  user().handover(scope, "name", "code", noted());
  EXPECT_EQ(settled(), "failed-handover");
  EXPECT_TRUE(logged.takeWarning("full"));

  freeTheDisk(player().db);
  // This write succeeds once there is room again. It must carry just the wallet and none of the
  // tables of the failed restore.
  player().wallet().earn({.money = 1});
  restart();
  // The 5 from before and the 1 from after the failure: the old save goes on as if no restore had
  // been tried.
  EXPECT_EQ(player().wallet().money(), 6);
  EXPECT_THAT(player().db.getTableNames(), testing::Not(testing::Contains("notes")));
  EXPECT_NE(user().id(), "1");
}

TEST_F(UserTest, ProfileAndAdminRightsAreTheServersToGive) {
  logIn();
  // A name of 21 characters is too long. The icon sent with it must be refused as well, so the old
  // one stays.
  user().editProfile(scope, std::string(21, 'x'), "ソウマ", noted());
  EXPECT_EQ(settled(), "invalid-user-name");
  EXPECT_EQ(user().getIconCharaId(), "アカリ");
  user().editProfile(scope, "星見", "ソウマ", noted());
  EXPECT_EQ(settled(), "ok");
  restart();
  logIn();
  EXPECT_EQ(user().userName(), "星見");
  EXPECT_EQ(user().getIconCharaId(), "ソウマ");

  // The check at the top of the second round also proves that the wrong secret of the first gave
  // no rights.
  for (const std::string& secret : {std::string("guess"), server.options.secrets.admin}) {
    EXPECT_FALSE(user().isAdmin());
    settings.adminSecret = secret;
    user().becomeAdmin();
    settle();
  }
  EXPECT_TRUE(user().isAdmin());
}

TEST_F(UserTest, AProfileReplyForAnotherAccountOrWithAnotherTokenTakesNothingOfIt) {
  logIn();
  user().createHandoverCode(scope, "moving_on", noted());
  ASSERT_EQ(settled(), "ok");
  user().editProfile(scope, "星見", "ソウマ", noted());
  ASSERT_EQ(settled(), "ok");
  const Query account = user().authorize();
  const std::string code = user().handoverCode();
  const long other = std::stol(user().id()) + 1;
  const struct {
    Json id;
    std::string_view warning;
  } misnamed[] = {{other, "another account"}, {user().id(), "another token"}};
  for (const auto& [id, warning] : misnamed) {
    SCOPED_TRACE(warning);
    // Each field differs from what the account has, so any single value taken from the reply would
    // show in the checks below.
    server.answer("/profile", 200,
                  encodeJson({{"user",
                               {{"id", id},
                                {"token", "their-token"},
                                {"userName", "他人"},
                                {"iconCharaId", "アカリ"},
                                {"handoverId", "theirs"},
                                {"handoverCode", "their-code"}}}}));
    user().editProfile(scope, "月見", "アカリ", noted());
    EXPECT_EQ(settled(), User::ERR_OTHER_ACCOUNT);
    EXPECT_TRUE(logged.takeWarning(warning));
  }
  server.heal();
  // The first round checks the running game, the second what was saved and read back after a
  // restart and a login.
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(user().authorize(), account);
    EXPECT_EQ(user().userName(), "星見");
    EXPECT_EQ(user().getIconCharaId(), "ソウマ");
    EXPECT_EQ(user().handoverId(), "moving_on");
    EXPECT_EQ(user().handoverCode(), code);
    restart();
    logIn();
  }
}

TEST_F(UserTest, TheReviewIsAskedForAgainAfterNinetyDays) {
  std::vector<std::string_view> refused;
  user().refused.connect(scope, [&](std::string_view operation) { refused.push_back(operation); });
  EXPECT_FALSE(user().canPromptReview());
  // The refusal names the operation, so a listener can tell what was tried while logged out.
  EXPECT_THAT(refused, ElementsAre("canPromptReview"));
  EXPECT_TRUE(logged.takeWarning("User:canPromptReview"));
  logIn();
  EXPECT_TRUE(user().canPromptReview());
  user().setReviewDate();
  // 90 days of 86400 seconds are 7,776,000 seconds. At exactly that age the answer is still no;
  // one second later it is yes.
  clock.advance(7'776'000s);
  EXPECT_FALSE(user().canPromptReview());
  clock.advance(1s);
  EXPECT_TRUE(user().canPromptReview());
}

TEST_F(UserTest, TheProfileIconAndTheCardsAreRefusedWhileLoggedOut) {
  std::vector<std::string_view> refused;
  user().refused.connect(scope, [&](std::string_view operation) { refused.push_back(operation); });
  // While logged out both calls return something empty instead of failing, and announce the
  // refusal by the name of the method.
  EXPECT_EQ(user().getIconCharaId(), std::nullopt);
  EXPECT_TRUE(user().findCard("1").empty());
  EXPECT_THAT(refused, ElementsAre("getIconCharaId", "findCard"));
  EXPECT_EQ(
      logged.takeWarnings({"ログインしていないため実行をキャンセルします  User:getIconCharaId",
                           "ログインしていないため実行をキャンセルします  User:findCard"}),
      std::vector<std::string>{});
  logIn();
  EXPECT_EQ(user().getIconCharaId(), "アカリ");
  // The same call after the login adds no refusal to the two from before.
  EXPECT_EQ(refused.size(), 2);
}

TEST_F(UserTest, EachRequestDescribesTheDeviceWithTheKeysOfItsEndpoint) {
  logIn();
  // The first start registers through /users and the second logs in through /login, so both
  // endpoints have a request to look at.
  restart();
  logIn();
  user().syncLoginSession(scope, {});
  // The handover's id and code are the server's record of the account, saved with it.
  player().db.update("user", Json::object());
  user().createHandoverCode(scope, "moving_on", noted());
  EXPECT_EQ(settled(), "ok");
  EXPECT_EQ(player().db.select("user")["id"].text(""), user().id());
  user().uploadGameData();
  // No such code exists, but what counts is the request, whose parameters are checked below.
  user().handover(scope, "nobody", "0000", noted());
  settle();

  using Keys = std::vector<std::string>;
  const std::tuple<const char*, const char*, Keys> endpoints[] = {
      {"POST", "/users", {"deviceId", "appVer", "model"}},
      {"POST", "/login", {"deviceId", "appVer", "model"}},
      {"GET", "/login_sessions", {"deviceId", "appVer"}},
      {"POST", "/handover", {"deviceId"}},
      {"POST", "/gameData", {"deviceId"}},
      {"GET", "/handover", {"deviceId", "appVer", "model"}}};
  for (const auto& [method, path, wanted] : endpoints) {
    std::vector<server::Request> sent = server.requests(path);
    // /handover takes both a POST and a GET, which carry different keys, so the requests are
    // sorted out by method first.
    std::erase_if(sent, [&](const server::Request& request) { return request.method != method; });
    ASSERT_FALSE(sent.empty()) << method << " " << path;
    Keys keys;
    // The keys are collected in this fixed order, the same as in the table, so the two lists can
    // be compared directly. Other parameters are ignored.
    for (const char* key : {"deviceId", "appVer", "model"}) {
      if (sent.back().has(key)) {
        keys.push_back(key);
      }
    }
    EXPECT_EQ(keys, wanted) << method << " " << path;
  }
}

TEST_F(UserTest, OnlyARefusalIsLoggedAndTheSettingsHearNoCode) {
  logIn();
  for (const auto& [path, label] : {std::pair{"/vkrConnections", "アカウント連携エラー:"},
                                    std::pair{"/vkrCoinTransfers", "コイン移動エラー:"}}) {
    // The path is copied into a std::string, so that the comparison below is of the text and not
    // of two pointers.
    const auto attempt = [&, path = std::string(path)] {
      if (path == "/vkrConnections") {
        user().connectVKR(scope, "1", "token", noted());
      } else {
        user().transferCoinsFromVKR(scope, "1", "token", noted<int>());
      }
      return settled();
    };
    server.drop(path);
    // With no reply there is no code from the server, so the game supplies one of its own for each
    // operation.
    EXPECT_EQ(attempt(),
              path == std::string("/vkrConnections") ? "connectVKR-error" : "coin-transfer-error");
    EXPECT_FALSE(logged.contains(label)) << "a lost connection is no refusal";
    server.refuse(path, "連携済");
    EXPECT_EQ(attempt(), "連携済");
    // The refusal is logged once with its label, and the server's code reaches the caller
    // unchanged.
    EXPECT_EQ(logged.count(std::string(label) + "  連携済"), 1);
    server.answer(path, 400, "{}");
    // A refusal without a code still has to report something, so it becomes "error".
    EXPECT_EQ(attempt(), "error");
    server.heal();
  }

  // Changing the settings reports a failure without its code, whether the server refused or broke
  // down.
  for (const int status : {400, 500}) {
    server.answer("/notificationSettings", status, R"({"errorCode": "bad-request"})");
    user().updateNotificationSettings(scope, {{"news", true}}, noted());
    EXPECT_EQ(settled(), "") << status;
  }
  const auto fetchSettings = [this] {
    user().syncNotificationSetting(scope, noted<std::vector<NotificationSetting>>());
    return settled();
  };
  server.answer("/notificationSettings", 400, "{}");
  EXPECT_EQ(fetchSettings(), "") << "a refusal without a code";
  server.refuse("/notificationSettings", "bad-request");
  // Reading the settings does pass on the code of a refusal, whereas a refusal without one and a
  // lost connection both give an empty string.
  EXPECT_EQ(fetchSettings(), "bad-request");
  server.drop("/notificationSettings");
  EXPECT_EQ(fetchSettings(), "");
}

TEST_F(UserTest, CardsRaiseBondPointsByTenAtMost) {
  logIn();
  user().syncVKRCards(scope, noted());
  // The refusal comes at once, before any request could be answered.
  EXPECT_EQ(result, User::ERR_VKR_NOT_CONNECTED);
  server.answer("/vkrConnections", 200, "{}");
  server.answer("/vkrCards", 200, R"([{"cardId": 1, "num": 7}, {"cardId": 2, "num": 6}])");
  // The cards are fetched from the callback of the connection, because without a connection the
  // fetch is refused as above.
  user().connectVKR(scope, "1", "token", {[this] { user().syncVKRCards(scope); }});
  settle();
  EXPECT_EQ(user().getAdditionalFriendPoint({"2", "3"}), 6);
  // Cards 1 and 2 would give 7 + 6 = 13, which is cut to 10. In the line above, card 3 is not
  // owned and adds nothing to the 6.
  EXPECT_EQ(user().getAdditionalFriendPoint({"1", "2"}), 10);
}

TEST_F(UserTest, CampaignConditionsAreCheckedUntilTheyAreMet) {
  logIn();
  user().twitterLogin(scope, noted());
  // The key and the secret are set one after the other, so each is shown to be needed on its own.
  EXPECT_EQ(settled(), "") << "the service is off without its key";
  settings.twitterKey = server.options.secrets.socialKey;
  user().twitterLogin(scope, noted());
  EXPECT_EQ(settled(), "") << "and without its secret";
  settings.twitterSecret = server.options.secrets.socialSecret;
  user().twitterLogin(scope, noted());
  EXPECT_EQ(settled(), "ok");

  PresentCampaign campaign;
  // The test keeps its own copy of the campaign, and the syncs below mark the conditions in it as
  // met.
  user().campaignsLoaded.connect(
      scope, [&](bool, const PresentCampaigns& loaded) { campaign = loaded.data.at(0); });
  user().getPresentCampaigns();
  std::vector<std::string> heard;
  user().campaignStatusSynced.connect(scope,
                                      [&](const PresentCampaign&) { heard.push_back("synced"); });
  int completions = 0;
  const auto actAndSync = [&](const char* action, const char* target) {
    // Posted straight to the server, as if the player had acted in the service itself, so the user
    // learns of it only through the sync.
    network.postRequest(scope, std::string("/social/actions/") + action, {{"target", target}});
    settle();
    // Clears what came before, so that the list holds the events of this sync alone.
    heard.clear();
    user().syncCampaignStatus(scope, campaign, [&] {
      ++completions;
      heard.push_back("complete");
    });
    settle();
    // Each condition is announced once counted, and the last count completes before it is.
    EXPECT_EQ(heard, (std::vector<std::string>{"synced", "synced", "complete", "synced"}));
  };
  actAndSync("follow", "@zq_official");
  EXPECT_TRUE(campaign.conditions.at(0).isMet);
  EXPECT_FALSE(campaign.conditions.at(1).isMet || campaign.conditions.at(2).isMet);
  // This condition is met by the player's own progress and needs no action on the server.
  player().gameProgress("main").getPartData("part_0_story_1").isCleared = true;
  actAndSync("retweet", "1001");
  EXPECT_TRUE(campaign.isAllAchieved());
  // Completion means that a sync has ended, not that the campaign is achieved: it also came after
  // the first one, with two conditions still open.
  EXPECT_EQ(completions, 2);
  // One request over both syncs, as a condition that has been met is not checked again.
  EXPECT_EQ(server.count("/users/show"), 1);
}

}  // namespace
}  // namespace zq
