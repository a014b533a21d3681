// The save against what goes wrong around it: listeners that throw, documents of the wrong shape
// and a disk that is full.
#include "model/item_bag.hpp"
#include "model/product_item_bag.hpp"
#include "model/wallet.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using SaveFaults = ModelFixture;

TEST_F(SaveFaults, AThrowingListenerKeepsNeitherTheSaveNorTheOtherListenersFromAChange) {
  Wallet& wallet = player().wallet();
  ProductItemBag& bag = player().productItemBag();
  std::vector<int> heard;
  wallet.added.connect(scope, [] { fail("a broken header"); });
  wallet.added.connect(scope, [&] { heard.push_back(wallet.money()); });
  bag.added.connect(scope, [] { fail("a broken shop"); });

  const bool isKept = player().db.transaction([&] {
    EXPECT_FALSE(wallet.add({.money = 300}).isError);
    bag.add({"product_item_bag", "広告撤去", 1});
  });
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
  };
  for (const Case& test : std::vector<Case>{{R"({"fukubikiken": 7, "money": "lots"})", 7, 0},
                                            {R"({"fukubikiken": 7, "money": 1e300})", 7, 0},
                                            {R"({"money": 40, "lifeTicket": [1]})", 0, 40}}) {
    SCOPED_TRACE(test.wallet);
    save("wallet", test.wallet);
    save("item_bag", R"({"costumeBag": {"packages": [{"costumeId": "hat", "number": 1},
      {"number": 2}, {"costumeId": "coat", "number": "two"}, {"costumeId": "cap", "number": 3}]}})");
    restart();
    EXPECT_EQ(player().wallet().fukubikiken(), test.fukubikiken);
    EXPECT_EQ(player().wallet().money(), test.money);
    EXPECT_TRUE(logged.takeWarning("db/production.db, table wallet: $"));
    const CostumeBag& costumes = player().itemBag().costumeBag;
    EXPECT_EQ(costumes.howManyNumber("hat"), 1);
    EXPECT_EQ(costumes.howManyNumber("coat"), 0);
    EXPECT_EQ(costumes.howManyNumber("cap"), 3);
    EXPECT_TRUE(logged.takeWarning("table item_bag: $.costumeBag.packages[1].costumeId"));
    EXPECT_TRUE(logged.takeWarning("table item_bag: $.costumeBag.packages[1].number"));

    // Nothing is written until the player changes something, and the first file stays beside.
    EXPECT_EQ(Sqlite(player().db.file()).row("SELECT data FROM wallet")->text(0),
              encodeJson(Json::parse(test.wallet)));
    player().wallet().earn({.money = 5});
    restart();
    EXPECT_EQ(player().wallet().money(), test.money + 5);
    EXPECT_EQ(player().wallet().fukubikiken(), test.fukubikiken);
  }
  const auto folder = std::filesystem::directory_iterator(player().db.file().parent_path());
  EXPECT_TRUE(std::ranges::any_of(folder, [](const auto& entry) {
    return entry.path().filename().string().find(".damaged-") != std::string::npos;
  }));
}

}  // namespace
}  // namespace zq
