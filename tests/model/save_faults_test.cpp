// The save against what goes wrong around it: listeners that throw, documents of the wrong shape
// and a disk that is full.
#include "model/item_bag.hpp"
#include "model/product_item_bag.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "support/full_disk.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using SaveFaults = ModelFixture;

// Puts the save under three kinds of trouble and restarts the game to see what really reached the
// file. Values in memory and values on disk may differ while a write is failing, so the tests read
// both sides of a restart. A damaged value costs just that value, a failed write keeps its change
// in memory for the next write, and a transaction reaches the file whole or not at all. The
// warnings are taken from the log as part of each check.
TEST_F(SaveFaults, AThrowingListenerKeepsNeitherTheSaveNorTheOtherListenersFromAChange) {
  Wallet& wallet = player().wallet();
  ProductItemBag& bag = player().productItemBag();
  std::vector<int> heard;
  // Connected before the recording listener, so that the throw comes first and would cut off the
  // second if it were let through.
  wallet.added.connect(scope, [] { fail("a broken header"); });
  wallet.added.connect(scope, [&] { heard.push_back(wallet.money()); });
  bag.added.connect(scope, [] { fail("a broken shop"); });

  const bool isKept = player().db.transaction([&] {
    EXPECT_FALSE(wallet.add({.money = 300}).isError);
    bag.add({"product_item_bag", "広告撤去", 1});
  });
  // The exceptions stay with the listeners: they neither leave the transaction nor undo it.
  EXPECT_TRUE(isKept);
  EXPECT_THAT(heard, testing::ElementsAre(300));
  EXPECT_TRUE(logged.takeWarning("a broken header") && logged.takeWarning("a broken shop"));
  restart();
  EXPECT_EQ(player().wallet().money(), 300);
  EXPECT_TRUE(player().productItemBag().hasRemoveAdsItem());
}

TEST_F(SaveFaults, AValueOfTheWrongShapeIsLeftOutAndTheRestOfTheDocumentKept) {
  struct Case {
    std::string wallet;
    int fukubikiken;
    int money;
    std::string field;
  };
  // The four faults are a text for a number, a number too large for the field, a list for a number
  // and a negative count. In each case the sound field beside the fault keeps its value.
  for (const Case& test :
       std::vector<Case>{{R"({"fukubikiken": 7, "money": "lots"})", 7, 0, "money"},
                         {R"({"fukubikiken": 7, "money": 1e300})", 7, 0, "money"},
                         {R"({"money": 40, "lifeTicket": [1]})", 0, 40, "lifeTicket"},
                         {R"({"fukubikiken": -36, "money": 40})", 0, 40, "fukubikiken"}}) {
    SCOPED_TRACE(test.wallet);
    save("wallet", test.wallet);
    // The second package has no id and is dropped; the others stay even where their number or
    // point is unusable.
    save("item_bag", R"({"costumeBag": {"packages": [{"costumeId": "hat", "number": 1},
      {"number": 2}, {"costumeId": "coat", "number": "two"}, {"costumeId": "cap", "number": 3},
      {"costumeId": "scarf", "number": -2, "point": -5}]},
      "presentBag": {"packages": [{"presentId": "tea", "number": -1}]}})");
    save("user", R"({"freeLife": -3, "paidLife": 2})");
    restart();
    EXPECT_EQ(player().wallet().fukubikiken(), test.fukubikiken);
    EXPECT_EQ(player().wallet().money(), test.money);
    EXPECT_TRUE(logged.takeWarning("db/production.db, table wallet: $." + test.field));
    const CostumeBag& costumes = player().itemBag().costumeBag;
    EXPECT_EQ(costumes.howManyNumber("hat"), 1);
    EXPECT_EQ(costumes.howManyNumber("coat"), 0);
    EXPECT_EQ(costumes.howManyNumber("cap"), 3);
    EXPECT_TRUE(logged.takeWarning("table item_bag: $.costumeBag.packages[1].costumeId"));
    // The coat is third in the file but reported at index 1, since the package before it was
    // dropped. For the same reason the scarf, fifth in the file, appears as index 3 below.
    EXPECT_TRUE(logged.takeWarning("table item_bag: $.costumeBag.packages[1].number"));
    EXPECT_EQ(costumes.howManyNumber("scarf"), 0);
    // The scarf is still in the bag, with its negative number and point both set to 0.
    EXPECT_EQ(costumes.findByCostumeId("scarf")->point, 0);
    EXPECT_EQ(player().itemBag().presentBag.howManyNumber("tea"), 0);
    for (const char* field : {"costumeBag.packages[3].number", "costumeBag.packages[3].point",
                              "presentBag.packages[0].number"}) {
      EXPECT_TRUE(logged.takeWarning(std::string("table item_bag: $.") + field)) << field;
    }
    // The login reads the lives, whatever it answers.
    player().user().login(scope);
    EXPECT_EQ(player().user().freeLife(), 0);
    EXPECT_EQ(player().user().paidLife(), 2);
    EXPECT_TRUE(logged.takeWarning("table user: $.freeLife"));

    // What was read is written back at once, so that the next start finds the save sound and
    // keeps no copy of its own; the first file stays beside.
    EXPECT_NE(Sqlite(player().db.file()).row("SELECT data FROM wallet")->text(0),
              encodeJson(Json::parse(test.wallet)));
    restart();
    EXPECT_EQ(player().wallet().money(), test.money);
    EXPECT_EQ(player().itemBag().costumeBag.howManyNumber("cap"), 3);
    // A repaired document must also take new changes, not just be readable.
    player().wallet().earn({.money = 5});
    restart();
    EXPECT_EQ(player().wallet().money(), test.money + 5);
    EXPECT_EQ(player().wallet().fukubikiken(), test.fukubikiken);
  }
  const auto folder = std::filesystem::directory_iterator(player().db.file().parent_path());
  EXPECT_EQ(std::ranges::count_if(folder,
                                  [](const auto& entry) {
                                    // SQLite puts -wal and -shm files beside a database, and those
                                    // must not be counted as copies.
                                    const std::string name = entry.path().filename();
                                    return name.find(".damaged-") != std::string::npos &&
                                           !name.ends_with("-wal") && !name.ends_with("-shm");
                                  }),
            4)
      << "one copy for each damage";
}

TEST_F(SaveFaults, AFullDiskLosesNothingSavedAndLaterWritesAChangeWhole) {
  player().wallet().earn({.fukubikiken = 30, .money = 100});
  player().itemBag().putInBg("roof", 1);
  fillTheDisk(player().db);
  Database& db = player().db;

  // A draw of many prizes: the tickets go and the prizes come in one change.
  const auto draw = [&] {
    EXPECT_FALSE(player().wallet().add({.fukubikiken = -27}).isError);
    for (int i = 0; i < 150; ++i) {
      player().itemBag().putInCostume(fmt::format("costume_{:03}", i), 1);
    }
  };
  // The result tells whether the change reached the file, not whether it took effect in the
  // running game.
  EXPECT_FALSE(db.transaction(draw));
  EXPECT_TRUE(logged.takeWarning("full"));
  EXPECT_EQ(player().wallet().fukubikiken(), 3);
  // The database hands out the held change too, so its readers agree with the wallet: 30 - 27 = 3.
  EXPECT_EQ(db.select("wallet")["fukubikiken"].integer(), 3);
  player().wallet().earn({.money = 1});
  EXPECT_TRUE(logged.takeWarning("full"));
  restart();
  // Nothing of the draw was stored, so the tickets are back at 30 and no prize is there. A partial
  // write could have taken the tickets without giving the prizes.
  EXPECT_EQ(player().wallet().fukubikiken(), 30);
  EXPECT_EQ(player().wallet().money(), 100);
  EXPECT_EQ(player().itemBag().bgBag.howManyNumber("roof"), 1);
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber("costume_000"), 0);

  // With room again, the change is written whole by the next write.
  fillTheDisk(player().db);
  EXPECT_FALSE(player().db.transaction(draw));
  EXPECT_TRUE(logged.takeWarning("full"));
  freeTheDisk(player().db);
  // This small write carries the held draw with it.
  player().wallet().earn({.money = 1});
  restart();
  EXPECT_EQ(player().wallet().fukubikiken(), 3);
  // 100 + 1: the coin earned before the restart was lost together with the first draw.
  EXPECT_EQ(player().wallet().money(), 101);
  // The last of the 150 prizes is checked here, where the failed draw was checked by its first.
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber("costume_149"), 1);
  EXPECT_EQ(Sqlite(player().db.file()).row("PRAGMA integrity_check")->text(0), "ok");
}

// Two separate changes are held here, and no further change follows once there is room. It is the
// exit that has to write them both.
TEST_F(SaveFaults, WhatAFullDiskHeldIsWrittenAtTheExitOnceThereIsRoom) {
  player().wallet().earn({.money = 100});
  fillTheDisk(player().db);
  player().itemBag().putInCostume("costume_000", 1);
  player().wallet().earn({.money = 5});
  EXPECT_TRUE(logged.takeWarning("full"));
  freeTheDisk(player().db);
  player().db.exit();
  restart();
  EXPECT_EQ(player().wallet().money(), 105);
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber("costume_000"), 1);
}

}  // namespace
}  // namespace zq
