// The groups of bond and special events.
#include "scene/club_room/event_group.hpp"

#include "model/club_room/fukubiki_box.hpp"
#include "model/reward_get_condition.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/self_ad_action.hpp"
#include "support/club_play.hpp"

namespace zq {
namespace {

using EventGroupPlay = ClubPlay;

// Goes from the club room's slide to the group, opens and closes its explanation, enters the first
// event and returns. The back button must lead to the group first and only then to the club room.
TEST_F(EventGroupPlay,
       TheMonthsAdInTheClubRoomLeadsToItsGroupWhichExplainsItselfAndAnEventLeadsBack) {
  start();
  enter(CLUB_ROOM_SCENE);
  tap(frame("masquerade_slide"));
  waitForScene(EVENT_GROUP_SCENE.name);
  waitFor(text("2024/06/30 23:59:59 まで"));
  screenshot("event_group_of_the_month");
  tap(text("遊び方"));
  waitFor(text("期間限定のキズナ"));
  screenshot("event_group_how_to_play");
  tap(frame("btn_close"));
  waitUntilGone(text("期間限定のキズナ"));

  tap(frame("event_banner").nth(0));
  waitForScene(CHARA_LEVEL_DETAIL_SCENE.name);
  waitFor(text("アカリと6月の仮装の夜"));
  tap(frame("btn_back"));
  waitForScene(EVENT_GROUP_SCENE.name);
  EXPECT_TRUE(sees(text("2024/06/30 23:59:59 まで")));

  tap(frame("btn_back"));
  waitForScene(CLUB_ROOM_SCENE.name);
}

// The group opens while its events cannot be fetched, shows that it is waiting, and fills in
// without being reopened.
TEST_F(EventGroupPlay, AnAnnouncementOpensAGroupWhichWaitsForItsEvents) {
  startBlank();
  KizunaEvents& events = player().kizunaEvents().load();
  waitUntil([&] { return events.isLoaded(); }, "the events");
  // Copied, like the count below, because the second startBlank() replaces the player that owns
  // the events.
  const KizunaGroup group = events.groups().back();
  const size_t count = events.findEventsByGroupId(group.eventGroupId).size();

  // Dropped before the start, so that no events can arrive before the group is open.
  server.drop();
  startBlank();
  execClubRoomAdAction(game(), "scene=club_room.event_group&eventGroupId=" + group.eventGroupId);
  waitFor(text("イベント情報を取得中"));
  server.heal();
  waitUntilGone(text("イベント情報を取得中"));
  screenshot("event_group");
  EXPECT_EQ(findAll(frame("event_banner")).size(), count);
  EXPECT_TRUE(sees(text("2024/05/31 23:59:59 まで")));
}

TEST_F(EventGroupPlay, TheSourcesOfARewardSplitTheBondsFromTheSpecialEvents) {
  startBlank();
  const Costumes costumes = Costumes::load(game().files);
  const CharacterStories stories = CharacterStories::load(game().files);
  const FukubikiBoxes boxes(player().services);
  KizunaEvents& events = player().kizunaEvents().load();
  waitUntil([&] { return events.isLoaded(); }, "the events");

  // Reduces the sources to three values: whether a lottery box has the costume, how many bond
  // events give it, and whether a special event does. The id must exist, since the result of the
  // search is dereferenced.
  const auto counts = [&](const char* costumeId) {
    const RewardSources found = RewardGetCondition{costumes, stories, boxes, events}.getConditions(
        *costumes.findByCostumeId(costumeId));
    return std::tuple(!found.fukubikiBoxes.empty(), found.defaultKizunaEvents.size(),
                      !found.specialKizunaEvents.empty());
  };
  EXPECT_EQ(counts("アカリ_body_casual"), std::tuple(true, 1u, false));
  EXPECT_EQ(counts("アカリ_body_festive"), std::tuple(true, 0u, true));
  // A costume without any source gives empty lists and not an error.
  EXPECT_EQ(counts("アカリ_body_basic"), std::tuple(false, 0u, false));
}

}  // namespace
}  // namespace zq
