// Who stands in the club room and who talks.
#include "model/character_log.hpp"
#include "model/club_room/bg.hpp"
#include "model/club_room/club_room_actor.hpp"
#include "model/club_room/conversation.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using ClubStage = ModelFixture;

TEST_F(ClubStage, OnlyAChosenCharacterBlocksTheOtherSide) {
  ClubRoomActor stage(player().db);
  EXPECT_TRUE(stage.setRoomCharaId("ソウマ", ClubRoomActor::POS_LEFT));
  // The character already stands on the left, so the right side is refused and the save keeps the
  // left entry alone.
  EXPECT_FALSE(stage.setRoomCharaId("ソウマ", ClubRoomActor::POS_RIGHT));
  stage.setRoomBgId("消えた背景");
  EXPECT_EQ(player().db.select("club_room").dump(),
            R"({"roomBgId":"消えた背景","roomCharacterIds":{"left":"ソウマ"}})");
  // The unknown id is saved as given. The default takes its place only when the background is
  // looked up.
  EXPECT_EQ(Bgs::load(files).findOrDefault(stage.roomBgId()).bgId, "デフォルト");
}

TEST_F(ClubStage, APairTalksBeforeEitherSpeaksAlone) {
  Conversations talks(readJson(R"({"data": [
    {"id": "alone", "charaIds": ["A"], "ownedFirst": true},
    {"id": "withC", "charaIds": ["A", "C"], "ownedFirst": true},
    {"id": "three", "charaIds": ["B", "C", "A"], "vipId": "vip"}]})"));
  talks.setCharacterLog(player().characterLogs());
  // Two talks still wait to be granted and the third needs its VIP, so there is nothing to say.
  EXPECT_EQ(talks.getRandomOne("A", "B", random), nullptr);

  talks.grantOwnedFirst(player().characterLogs());
  random.force({2});
  EXPECT_EQ(talks.getRandomOne("B", "A", random)->id, "alone");
  // "alone" would fit too, but a talk with both present goes first.
  EXPECT_EQ(talks.getRandomOne("C", "A", random)->id, "withC");
  EXPECT_EQ(talks.getRandomOne("B", "C", random), nullptr);

  talks.setOwnVips({"vip"});
  // B and A share this talk although C is absent.
  EXPECT_EQ(talks.getRandomOne("A", "B", random)->id, "three");
}

}  // namespace
}  // namespace zq
