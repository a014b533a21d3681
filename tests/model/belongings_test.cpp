// The wallet, the item bags and the goods put aside for later.
#include "model/event_reward_bag.hpp"
#include "model/item_bag.hpp"
#include "model/product_item_bag.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using Belongings = ModelFixture;
using testing::ElementsAre;

TEST_F(Belongings, AChangeThatWouldOverdrawIsRefusedWholeAndTheFirstShortageNamesIt) {
  save("wallet", R"({"money": 5})");
  Wallet& wallet = player().wallet();
  std::vector<int> heard;
  wallet.added.connect(scope, [&] { heard.push_back(wallet.money()); });

  // The shortage named follows the wallet's own order, not the size of the gap or the order of
  // saving: tickets are short by 1 and money by 5, and the tickets are named.
  EXPECT_EQ(wallet.add({.fukubikiken = -1, .money = -10}).errorCode, "fukubikiken-shortage");
  EXPECT_EQ(wallet.add({.money = -10, .lifeTicket = -1}).errorCode, "money-shortage");
  // The 500 money could be added, but the missing life ticket refuses the whole change. The empty
  // user properties below show that none of the three refusals got through in part.
  EXPECT_EQ(wallet.add({.money = 500, .lifeTicket = -1}).errorCode, "lifeTicket-shortage");
  EXPECT_TRUE(userProperties.empty());
  EXPECT_FALSE(wallet.add({.fukubikiken = 2, .money = -5}).isError);
  // Listeners hear of the accepted change only, and after the balance has moved: 5 - 5 = 0.
  // Spending down to exactly zero is allowed.
  EXPECT_THAT(heard, ElementsAre(0));
  EXPECT_EQ(userProperties["own_fukubikiken"], "2");
  EXPECT_EQ(player().db.select("wallet").raw(),
            Json::parse(R"({"fukubikiken": 2, "money": 0, "lifeTicket": 0})"));
}

TEST_F(Belongings, EntriesOfOneKindAddUpAndOthersAreIgnored) {
  // The two money entries add up to 100 + 50 = 150. An unknown name in the wallet and an entry of
  // another type are skipped without failing the rest.
  player().wallet().addItems({{"wallet", "マネー", 100},
                              {"wallet", "ライフチケット", 2},
                              {"wallet", "マネー", 50},
                              {"wallet", "金塊", 9},
                              {"fanbook", "マネー", 7}});
  restart();
  EXPECT_EQ(player().wallet().money(), 150);
  EXPECT_EQ(player().wallet().lifeTicket(), 2);
  EXPECT_EQ(player().wallet().fukubikiken(), 0);
}

TEST_F(Belongings, TheLastCopyTakesItsPackageAndItsPointsWithIt) {
  ItemBag& bag = player().itemBag();
  bag.putInPresent("紅茶", 2);
  bag.putInPresent("紅茶", 3);
  // 2 + 3 = 5 are held, so asking for 6 fails. It must take nothing, or the take of all 5 that
  // follows would fail too.
  EXPECT_EQ(bag.takeOutPresents("紅茶", 6).shortage, "プレゼントが足りません");
  EXPECT_TRUE(bag.takeOutPresents("紅茶", 5));
  EXPECT_TRUE(bag.presentBag.packages.empty());

  bag.putInCostume("hat", 1);
  bag.putInCostume("coat", 1);
  bag.costumeBag.findByCostumeId("hat")->addPoint(250);
  bag.costumeBag.findByCostumeId("coat")->addPoint(30);
  EXPECT_TRUE(bag.costumeBag.takeOut("hat", 1));
  // Every id in the list has to be held: the coat still is, the hat is not. Points belong to the
  // package, so the hat that comes back starts at 0 instead of 250, while the coat keeps its 30.
  EXPECT_FALSE(bag.costumeBag.checkIsOwn({"coat", "hat"}));
  bag.putInCostume("hat", 1);
  restart();
  EXPECT_EQ(player().itemBag().costumeBag.findByCostumeId("hat")->point, 0);
  EXPECT_EQ(player().itemBag().costumeBag.findByCostumeId("coat")->point, 30);
}

TEST_F(Belongings, GoodsPutAsideArriveOnceAtTheNextStart) {
  player().itemBag().putInBg("roof", 1);
  player().itemBag().addTemporaryBag(ItemBag::Kind::bg, "roof", 2);
  player().itemBag().addTemporaryBag(ItemBag::Kind::present, "紅茶", 1);
  // Goods put aside do not count in the current run. The next start adds them, 1 + 2 = 3, and the
  // second pass of the loop would find 5 if the temporary bag were not emptied on arrival.
  EXPECT_EQ(player().itemBag().bgBag.howManyNumber("roof"), 1);
  for (int run = 0; run < 2; ++run) {
    restart();
    EXPECT_EQ(player().itemBag().bgBag.howManyNumber("roof"), 3);
    EXPECT_EQ(player().itemBag().presentBag.howManyNumber("紅茶"), 1);
  }
}

TEST_F(Belongings, AProductItemIsKeptAsItFirstCameButAnnouncedEveryTime) {
  ProductItemBag& bag = player().productItemBag();
  int arrivals = 0;
  bag.added.connect(scope, [&] { ++arrivals; });
  bag.add({.itemId = "early_bonus"});
  // The same id arrives again, now with a type and a number. The saved row stays as the first
  // arrival made it, with the id alone, yet listeners are called again, which makes three arrivals
  // for two rows.
  bag.add({"product_item_bag", "early_bonus", 1});
  EXPECT_FALSE(bag.hasRemoveAdsItem());
  bag.add({"product_item_bag", "広告撤去", 1});
  EXPECT_EQ(arrivals, 3);
  restart();
  EXPECT_TRUE(player().productItemBag().hasRemoveAdsItem());
  EXPECT_EQ(player().db.select("product_items").raw(), Json::parse(R"([{"itemId": "early_bonus"},
    {"type": "product_item_bag", "itemId": "広告撤去", "num": 1}])"));
}

TEST_F(Belongings, TutorialsAndEventRewardsAreRememberedApart) {
  player().tutorial().clear("mall");
  player().eventRewardBag().add("12");
  restart();
  EXPECT_TRUE(player().tutorial().isClear("mall"));
  // The reset must reach the save and must leave the event rewards alone, so both are read after
  // another restart.
  player().tutorial().reset();
  restart();
  EXPECT_FALSE(player().tutorial().isClear("mall"));
  EXPECT_TRUE(player().eventRewardBag().isAdded("12"));
  EXPECT_FALSE(player().eventRewardBag().isAdded("mall"));
}

}  // namespace
}  // namespace zq
