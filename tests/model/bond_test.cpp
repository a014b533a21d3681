// Bond events: levels, their load from the server and gifts.
#include "model/chara_level_actor.hpp"
#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/club_room/birthday.hpp"
#include "model/item_bag.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

using Ids = std::vector<std::string>;

class Bond : public OnlineFixture {
protected:
  KizunaEvents& events() { return player().kizunaEvents(); }
  CharaLevelActor& actor() { return player().charaLevelActor(); }
  int held(const char* presentId) { return player().itemBag().presentBag.howManyNumber(presentId); }

  // The loaded event itself is returned, so a later gift shows in its points. The login comes
  // first because the load waits for it, and settle() lets the reply arrive before the lookup. The
  // id must exist, as the result of findById is dereferenced unchecked.
  const KizunaEvent& open(const char* eventId = "bond/アカリ") {
    logIn();
    events().load();
    settle();
    return *events().findById(eventId);
  }

  /// Gives without waiting for the reply.
  void give(const KizunaEvent& event, const PresentsNum& presents, bool isAdShown = false) {
    // Drops the handlers of the previous call, so that one outcome is not reported twice. The new
    // ones are connected before givePresents, since a shortage or the ad prompt may be announced
    // during that call.
    screen.cancel();
    actor().showAdPrompt.connect(screen, [=](const Callback<bool>& goOn) { goOn(isAdShown); });
    actor().presentShortage.connect(screen, [this] { result = "shortage"; });
    actor().failureAddPoint.connect(screen, [this](const std::string& code) { result = code; });
    actor().added.connect(screen, [this](const CharaLevelActor::Added& gift) {
      result = gift.isFavorite ? "favourite" : "added";
      granted = gift.rewards;
    });
    actor().givePresents(event, presents);
  }

  Scope screen{scheduler};
  BondGifts granted;
};

TEST_F(Bond, LevelsAndStatusChangeAtTheirBounds) {
  // A copy, so that setting points by hand leaves the loaded events as they were.
  KizunaEvent event = open("2024-06/アカリ");
  event.point = 449;
  EXPECT_EQ(event.getLevel()->level, 2);
  // One point is missing at 449, so the next level begins at 450. At the highest level there is no
  // next bound, and the status is empty.
  EXPECT_EQ(event.getPointStatus()->shortage, 1);
  EXPECT_EQ(event.getPointStatus()->max, 300);
  event.point = 2000;
  EXPECT_EQ(event.getLevel()->level, 5);
  EXPECT_FALSE(event.getPointStatus());

  EXPECT_EQ(events().findById("2024-05/アカリ")->getStatus(clock), KizunaEvent::ST_CLOSED);
  // The last second of the month still belongs to the event, and one second later it has ended.
  // The default event of a character is still running at that moment.
  clock.set(clock.fromLocal({2024, 6, 30, 23, 59, 59}));
  EXPECT_EQ(event.getStatus(clock), KizunaEvent::ST_STARTED);
  clock.advance(1s);
  EXPECT_EQ(event.getStatus(clock), KizunaEvent::ST_ENDED);
  EXPECT_EQ(events().findDefaultEventOfChara("ノア")->getStatus(clock), KizunaEvent::ST_STARTED);
}

TEST_F(Bond, TheLoadWaitsForTheLoginAndForAReadableReply) {
  // A page that is not JSON counts as a failed load even with status 200. The load was asked for
  // before the login and is not asked for again: after heal() it gets through by its own retry.
  server.answer("/kizunaEventRecords", 200, "<html>");
  events().load();
  logIn();
  wait(2500ms);
  EXPECT_FALSE(events().isLoaded());
  server.heal();
  wait(1s);
  EXPECT_EQ(events().findByCharaId("ゴウ").size(), 3u);
}

TEST_F(Bond, OneGiftCrossesSeveralLevelsAndEachRewardComesOnce) {
  const KizunaEvent& event = open();
  player().itemBag().putInPresent("金平糖", 4);
  player().itemBag().putInPresent("紅茶", 2);
  // Only 4 are held, so 5 are refused before anything is taken.
  give(event, {{"金平糖", 5}});
  EXPECT_EQ(settled(), "shortage");

  give(event, {{"金平糖", 4}, {"紅茶", 1}}, true);
  // Sent while the first gift is still waiting for its reply. The stock and the points must be
  // charged once: the 4 sweets are gone, and one 紅茶 is left for the gift below.
  give(event, {{"金平糖", 4}});
  EXPECT_EQ(settled(), "favourite");
  EXPECT_EQ(event.point, 338);
  EXPECT_EQ(granted.characterStoryIds, Ids{"アカリ_1"});
  EXPECT_EQ(granted.conversationIds, Ids{"アカリ_talk_2"});
  EXPECT_EQ(held("金平糖"), 0);
  EXPECT_EQ(player().characters().findByCharaId("アカリ")->level, 3);
  EXPECT_TRUE(player().characters().findByCharaId("アカリ")->isDiscoveredFavorite);

  // An entry of zero is accepted though none are held, and does not make the gift a favourite one.
  // The levels already passed pay nothing more, so no reward is counted.
  give(event, {{"紅茶", 1}, {"金平糖", 0}});
  EXPECT_EQ(settled(), "added");
  EXPECT_EQ(granted.count(), 0);
}

TEST_F(Bond, AFailedGiftKeepsThePresents) {
  const KizunaEvent& event = open();
  player().itemBag().putInPresent("紅茶", 1);
  // An event that is over refuses the gift, and a lost request fails it. Neither may cost the
  // present or add points.
  give(*events().findById("2024-05/アカリ"), {{"紅茶", 1}});
  EXPECT_EQ(settled(), CharaLevelActor::ERR_EVENT_ENDED);
  server.drop("/friendPoints");
  give(event, {{"紅茶", 1}});
  EXPECT_EQ(settled(), "addFriendPoint-error");
  EXPECT_EQ(held("紅茶"), 1);
  EXPECT_EQ(event.point, 0);
}

TEST_F(Bond, EverySeededRewardExists) {
  open();
  for (const KizunaEvent& event : events().data()) {
    for (const Level& level : event.levels) {
      // Each level is received by itself, so a reward id that leads to nothing makes the count
      // fall short at the level that names it.
      EXPECT_EQ(actor()
                    .receiveRewards({{level, fmt::format("{}{}", event.eventId, level.level)}})
                    .count(),
                level.count());
    }
  }
}

TEST_F(Bond, AClosedRankingPaysByRank) {
  const KizunaEvent& event = open("2024-06/アカリ");
  server.sql("INSERT INTO users (id, name) VALUES (50, 'rival')");
  // The rival's 90 points against the player's 25 put the player second. While the event runs, the
  // ranking carries no reward.
  server.sql("INSERT INTO bond_points VALUES (50, '2024-06/アカリ', 90)");
  events().addFriendPoint(event.eventId, 25, {});
  settle();
  Ranking ranking;
  const auto fetch = [&] {
    events().getRanking(screen, event.eventId, {[&](const Ranking& reply) { ranking = reply; }});
    settle();
  };
  fetch();
  EXPECT_EQ(ranking.ranks.at(0).userName, "rival");
  EXPECT_EQ(ranking.myRank->rankNum, 2);
  EXPECT_FALSE(ranking.myReward);

  clock.advance(24h * 30);
  fetch();
  EXPECT_EQ(event.getStatus(clock), KizunaEvent::ST_CLOSED);
  EXPECT_EQ(actor().receiveRewards({ranking.myReward.value()}).costumeIds,
            Ids{"アカリ_body_festive"});
  // The same ranking reward, received a second time, pays nothing.
  EXPECT_EQ(actor().receiveRewards({*ranking.myReward}).count(), 0);
}

TEST_F(Bond, TheRankingWaitsForTheLogin) {
  bool isAnswered = false;
  events().getRanking(screen, "2024-06/アカリ", {[&](const Ranking&) { isAnswered = true; }});
  // Without a login the question is held back and no request goes out. It is answered after the
  // login without being asked again.
  wait(5s);
  EXPECT_FALSE(isAnswered);
  EXPECT_EQ(server.count("/ranking"), 0);
  logIn();
  events().load();
  settle();
  wait(500ms);
  EXPECT_TRUE(isAnswered);
}

TEST_F(Bond, BirthdayPresentsAddUpAcrossLoads) {
  server.seed(
      "birthdays.json",
      R"({"presentId": "ケーキ", "achievements": [{"presentNum": 5, "achievementId": "お祝い"}]})");
  clock.set(clock.fromLocal({2025, 4, 1}));
  logIn();
  Birthdays& birthdays = player().birthdays();
  birthdays.load();
  settle();
  EXPECT_EQ(birthdays.gift("ケーキ", "アカリ", 3), Ids{});
  // Another present does not count towards the goal; otherwise 3 + 3 would already pass 5. The
  // count outlives the second load, so 3 + 2 = 5 reaches the achievement.
  EXPECT_EQ(birthdays.gift("紅茶", "アカリ", 3), Ids{});
  birthdays.load();
  settle();
  EXPECT_EQ(birthdays.gift("ケーキ", "アカリ", 2), Ids{"お祝い"});
}

}  // namespace
}  // namespace zq
