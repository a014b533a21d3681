// The lottery: its odds, its costs and a draw that outlives the run.
#include "model/club_room/fukubiki.hpp"

#include "core/digest.hpp"
#include "model/item_bag.hpp"
#include "model/wallet.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

constexpr char EVENT_BOX[] = "2019ハロウィンイベント";

class Lottery : public OnlineFixture {
protected:
  /// What entering the mall does.
  Fukubiki& enter() {
    // The old engine goes before the boxes it was built on are replaced. The members are declared
    // in the same order, so the engine is also destroyed first. After a restart this must be
    // called again, for the new player.
    engine_.reset();
    boxes.emplace(services);
    engine_.emplace(player(), *boxes);
    engine_->drawn.connect(visit, [this](const Fukubiki::Batch& drawn) { batch = drawn; });
    // The campaigns reach the engine only when their reply arrives. The settle() below waits for
    // that, so a draw right after enter() already earns points.
    player().pointCampaigns().load(
        visit, [this] { engine_->setPointCampaigns(player().pointCampaigns()); });
    settle();
    return *engine_;
  }

  std::vector<std::string> usableBoxes(std::vector<std::string> charaIds) {
    std::vector<std::string> ids;
    // The ids are returned right after this call, so the answer must come during it. That holds
    // once the boxes have loaded, as they have after enter().
    boxes->getUsable(visit,
                     {.charaIds = charaIds, .onSuccess = [&](const FukubikiBoxes::List& usable) {
                        for (const FukubikiBox* box : usable) {
                          ids.push_back(box->boxId);
                        }
                      }});
    return ids;
  }

  JsonReader lastActionLog() {
    // Lets the log reach the server first, or the row read would be an older one.
    settle();
    return readJson(server.sql("SELECT action FROM action_logs").back().text(0));
  }

  int campaignPoints() { return player().pointCampaigns().data().at(0).point; }

  Scope visit{scheduler};
  std::optional<FukubikiBoxes> boxes;
  Fukubiki::Batch batch;

private:
  std::optional<Fukubiki> engine_;
};

TEST_F(Lottery, TheOddsChangeAtTenAndThirtyFive) {
  player().wallet().earn({.fukubikiken = 100});
  Fukubiki& lottery = enter();
  // The pairs sit on both sides of each bound: 1 to 10 gives rarity 3, 11 to 35 rarity 2, and 36
  // to 100 rarity 1.
  for (const auto& [roll, rarity] :
       {std::pair{1, 3}, {10, 3}, {11, 2}, {35, 2}, {36, 1}, {100, 1}}) {
    random.force({roll});
    lottery.draw("ノーマル1", true);
    EXPECT_EQ(batch.drawItems.at(0)->rarity, rarity) << roll;
    // Ends the pending draw, so that the next roll starts a new one.
    lottery.commit();
  }
}

TEST_F(Lottery, ATenDrawCostsThirtySixAndMayBeDrawnAgainOnce) {
  player().wallet().earn({.fukubikiken = 35});
  Fukubiki& lottery = enter();
  bool isShort = false;
  lottery.ticketShortage.connect(visit, [&] { isShort = true; });
  // With 35 tickets the draw of ten is one short. It is refused and takes none of them.
  lottery.draw(EVENT_BOX, false);
  EXPECT_TRUE(isShort);
  EXPECT_EQ(player().wallet().fukubikiken(), 35);

  player().wallet().earn({.fukubikiken = 1});
  lottery.draw(EVENT_BOX, false);
  const int firstPoints = campaignPoints();
  lottery.retry();
  const Fukubiki::Products second = batch.drawItems;
  // The first retry replaced the draw and raised the campaign points. This second one must change
  // nothing, so the batch stays the same.
  lottery.retry();
  EXPECT_EQ(batch.drawItems, second);
  EXPECT_GT(campaignPoints(), firstPoints);

  lottery.commit();
  const JsonReader log = lastActionLog();
  // "before" is the state ahead of the draw, 36 tickets and no points, not the state at the moment
  // of the commit.
  EXPECT_EQ(log["before"].dump(), R"({"campaignPoints":{"2024-06":0},"fukubikiNum":36})");
  EXPECT_EQ(log["after"]["fukubikiNum"].integer(), 0);
  EXPECT_EQ(log["after"]["campaignPoints"]["2024-06"].integer(), campaignPoints());
  EXPECT_EQ(log["after"]["getItemIds"].items().size(), 10u);
}

TEST_F(Lottery, AnUnconfirmedDrawAndItsPointsOutliveTheRun) {
  player().wallet().earn({.fukubikiken = 9});
  // The same two rolls are forced again further down, so that the second draw yields the same
  // prize and makes it a duplicate.
  random.force({100, 1});
  enter().draw(EVENT_BOX, true);
  // A copy, since the batch holds pointers and enter() builds the boxes anew after the restart.
  const Product prize = *batch.drawItems.at(0);

  restart();
  Fukubiki& lottery = enter();
  // The points of the pending draw are back before restore() is called.
  EXPECT_EQ(campaignPoints(), 10);
  lottery.restore();
  // A restored draw cannot be drawn again, so the phase stays at restore. The second commit finds
  // nothing left to give, and the costume is held once.
  lottery.retry();
  EXPECT_EQ(batch.phase, Fukubiki::Phase::restore);
  lottery.commit();
  lottery.commit();
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber(prize.productId), 1);
  EXPECT_EQ(lastActionLog()["before"].dump(), R"({"campaignPoints":{},"fukubikiNum":9})");

  random.force({100, 1});
  lottery.draw(EVENT_BOX, true);
  // The duplicate is exchanged for its present: the costume count stays at 1, the present arrives
  // in its own number, and the campaign adds 3 points, 10 + 3 = 13.
  lottery.selectProductOrPresent(prize.fukubikiProductId, Fukubiki::Selection::present);
  lottery.commit();
  EXPECT_EQ(campaignPoints(), 13);
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber(prize.productId), 1);
  EXPECT_EQ(player().itemBag().presentBag.howManyNumber(prize.present->presentId),
            prize.presentNum);
}

TEST_F(Lottery, TheActionLogNamesEveryCampaignThatTheCommitCredited) {
  // With a single product in the box the first draw is new and the second is a duplicate, whatever
  // is rolled.
  patch(FukubikiBoxes::FILE_PATH, R"({"data": [{"boxId": "one", "products": [
    {"fukubikiProductId": 1, "productType": "costume", "productId": "アカリ_hair_casual"}]}]})");
  // The id is inserted as raw JSON, so one campaign can have a string id, passed with its quotes,
  // and the other a number. The doubled braces are fmt's escape for single ones.
  const auto campaign = [](const char* id, int point, int again) {
    return fmt::format(R"({{"campaignId": {}, "startAt": "2024-01-01 00:00:00",
      "endAt": "2030-01-01 00:00:00", "targetList": [{{"targetType": "fukubiki",
      "targetId": 1, "point": {}, "pointAtDuplication": {}}}]}})",
                       id, point, again);
  };
  const std::string zero = campaign(R"("zero")", 0, 0);
  server.answer("/pointCampaigns", 200, R"({"data": [)" + zero + "," + campaign("7", 5, 2) + "]}");
  player().wallet().earn({.fukubikiken = 8});
  Fukubiki& lottery = enter();
  lottery.draw("one", true);
  lottery.commit();
  JsonReader log = lastActionLog();
  EXPECT_EQ(log["userId"].dump(), "0");
  // A campaign that gives 0 points is named all the same. The first draw is new and moves campaign
  // 7 from 0 to 5.
  EXPECT_EQ(log["before"]["campaignPoints"].dump(), R"({"7":0,"zero":0})");
  EXPECT_EQ(log["after"]["campaignPoints"].dump(), R"({"7":5,"zero":0})");

  // Campaign 7 has left the list, and the server's time is missing: its points stay pending.
  logIn();
  // Drawn while campaign 7 is still listed. The list then changes before the commit, which must
  // still credit the points promised at the draw: 5 + 2 for the duplicate = 7.
  lottery.draw("one", true);
  server.answer("/pointCampaigns", 200, R"({"data": [)" + zero + "]}");
  server.answer("/timestamp", 500, "");
  player().pointCampaigns().load(visit);
  settle();
  lottery.commit();
  log = lastActionLog();
  EXPECT_EQ(log["userId"].dump(), user().id());
  EXPECT_EQ(log["before"]["campaignPoints"].dump(), R"({"7":5,"zero":0})");
  EXPECT_EQ(log["after"]["campaignPoints"].dump(), R"({"7":7,"zero":0})");
}

TEST_F(Lottery, BoxesFollowTheCastAndTheServersClock) {
  patch(FukubikiBoxes::FILE_PATH, R"({"data": [
    {"boxId": "opens now", "startAt": "2024-06-10 11:00:00", "products": [
      {"fukubikiProductId": 1, "productType": "costume", "productId": "アカリ_hair_casual"},
      {"fukubikiProductId": 2, "productType": "bg", "productId": "ない背景"}]},
    {"boxId": "ends now", "expireAt": "2024-06-10 11:00:00"},
    {"boxId": "over", "expireAt": "2024-06-10 10:59:59"},
    {"boxId": "broken", "products": [
      {"fukubikiProductId": 3, "productType": "costume", "productId": "ない衣装"}]},
    {"boxId": "pair", "unlockConditionByCharaId": ["A", "B"]}]})");
  // The server's clock runs an hour behind the device's, and the boxes follow the server. Both
  // bounds are inclusive: a box that starts or expires at exactly 11:00:00 is usable, while one
  // that expired a second earlier is not.
  server.answer("/timestamp", 200, std::to_string(toUnixTime(clock.now() - 1h)));
  Fukubiki& lottery = enter();
  // An item that does not exist is dropped with a warning that gives its fukubikiProductId. Its
  // box stays in the list, even when nothing is left in it, as with "broken".
  EXPECT_TRUE(logged.takeWarning("ふくびきの景品が存在しません  2"));
  EXPECT_TRUE(logged.takeWarning("ふくびきの景品が存在しません  3"));
  EXPECT_EQ(usableBoxes({"A"}), (std::vector<std::string>{"opens now", "ends now", "broken"}));
  // The pair needs both characters, in either order.
  EXPECT_EQ(usableBoxes({"B", "A"}).back(), "pair");

  player().wallet().earn({.fukubikiken = 4});
  // A roll of 1 stands for rarity 3, but the box has only a product of rarity 1 left, and the draw
  // falls back on it.
  random.force({1});
  lottery.draw("opens now", true);
  EXPECT_EQ(batch.drawItems.at(0)->rarity, 1);
  lottery.commit();

  // A box whose every product was dropped is empty, and takes nothing.
  int refusals = 0;
  lottery.emptyBox.connect(visit, [&] { ++refusals; });
  // Exactly the price of ten, so a refusal that still charged would show in the balance.
  player().wallet().earn({.fukubikiken = 36});
  for (const std::string box : {"broken", "no such box"}) {
    lottery.draw(box, false);
    EXPECT_TRUE(logged.takeWarning("該当する衣装・背景が検索できませんでした  " + box));
  }
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(player().wallet().fukubikiken(), 36);
  EXPECT_FALSE(lottery.isExistProductInTemporary());
}

TEST_F(Lottery, LateBoxesStillArriveAfterTheFailure) {
  server.stall("/timestamp");
  boxes.emplace(services);
  std::string heard;
  boxes->getUsable(
      visit, {.onSuccess = [&] { heard += "boxes"; }, .onFailure = [&] { heard += "failure "; }});
  // Long enough for the request to be given up as failed. Once the server answers, the same
  // callbacks hear the success as well, so a caller must be ready for onSuccess after onFailure.
  wait(7s);
  server.heal();
  wait(1s);
  EXPECT_EQ(heard, "failure boxes");
}

TEST_F(Lottery, AnUnreadableCampaignListIsAFailure) {
  // Status 200 with a body that is not JSON must reach the failure callback and not pass for an
  // empty list.
  server.answer("/pointCampaigns", 200, "<html>");
  player().pointCampaigns().load(
      visit, [&] { result = "ok"; }, [&] { result = "failed"; });
  EXPECT_EQ(settled(), "failed");
}

TEST_F(Lottery, AClaimAddressKeepsItsOwnEscapes) {
  const PointCampaign::Reward reward{.campaignId = "3",
                                     .formUrl = "https://f.example/%2d%%?u=%s&c=%s"};
  // Only the two %s are filled in, first the user id and then the encoded document, while %2d and
  // %% stay as written. Both ids enter that document as numbers, though they are held as strings.
  EXPECT_EQ(reward.getFormUrl("12"),
            "https://f.example/%2d%%?u=12&c=" + encodeBase64(R"({"campaignId":3,"userId":12})"));
}

}  // namespace
}  // namespace zq
