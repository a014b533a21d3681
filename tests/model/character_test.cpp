// The cast: saved characters, the character log and costumes raised with money.
#include "model/character.hpp"

#include "model/character_log.hpp"
#include "model/costume_actor.hpp"
#include "model/item_bag.hpp"
#include "model/present_line.hpp"
#include "model/wallet.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using Cast = ModelFixture;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Cast, ASavedRowWinsWholeAndOnlyWhatIsSetIsSaved) {
  patch("json/characters.json", R"({"data": [
    {"charaId": "a", "name": "A", "skeleton": "a", "isIntroduced": true},
    {"charaId": "b", "name": "B", "skeleton": "b", "isIntroduced": true}]})");
  // The saved row for "a" has no isIntroduced, and the true in the definition does not fill the
  // gap: the row replaces the definition's state as a whole. A row without a definition, like
  // "gone", is dropped. "hear" is the key as the save spells it.
  save("characters", R"([{"charaId": "gone"},
    {"charaId": "a", "currentSkins": {"hear": "h", "body": "b", "accessory": "x"}}])");
  Characters& characters = player().characters();
  const auto found = characters.findByCharacterIds({"b", "gone", "a"});
  // The result follows the order of the ids asked for, not that of the data, and skips an id that
  // is not found.
  EXPECT_THAT(found, ElementsAre(&characters.data[1], &characters.data[0]));
  EXPECT_THAT(characters.findIntroducedCharacters(), ElementsAre(&characters.data[1]));

  characters.findByCharaId("b")->setSkin("hair_festive", CostumeType::hair);
  characters.save();
  // A flag that is false is left out of the row, so "a" is written back as it came. "b" had no
  // row, and gets one with its flag from the definition, the new hair and the two basic parts.
  EXPECT_EQ(player().db.select("characters").raw(), Json::parse(R"([
    {"charaId": "a", "currentSkins": {"hear": "h", "body": "b", "accessory": "x"}},
    {"charaId": "b", "isIntroduced": true, "currentSkins":
      {"hear": "hair_festive", "body": "body_basic", "accessory": "accessory_basic"}}])"));
  restart();
  EXPECT_THAT(player().characters().findByCharaId("b")->getMixSkin(),
              ElementsAre("hair_festive", "body_basic", "accessory_basic"));
}

TEST_F(Cast, ASavedRowKeepsItsKeysInTheirOrder) {
  patch("json/characters.json", R"({"data": [{"charaId": "a", "name": "A", "skeleton": "a"}]})");
  Character& chara = player().characters().data[0];
  chara.isIntroduced = true;
  chara.isDiscoveredFavorite = true;
  player().characters().save();
  // The stored text itself is compared, because the order of the keys is what matters here, and it
  // is not alphabetical.
  EXPECT_EQ(player().db.run("SELECT data FROM characters").at(0).text(0),
            R"([{"charaId":"a","currentSkins":{"hear":"hair_basic","body":"body_basic",)"
            R"("accessory":"accessory_basic"},"isIntroduced":true,"isDiscoveredFavorite":true}])");
}

TEST_F(Cast, TheLogKeepsEachIdOnceAndFilesALineByItsFlags) {
  save("character_log", R"([{"characterId": "a", "characterStories": ["s1"]}])");
  CharacterLogs& logs = player().characterLogs();
  // This story is already in the save, so adding it again must leave a single entry.
  logs.addCharacterStory("a", "s1");
  logs.addStill("a", "sunset");
  // A line with neither flag is filed nowhere, and one with both flags goes into both lists.
  logs.addPresentLine("a", {.presentLineId = "neither"});
  logs.addPresentLine("a", {.presentLineId = "present", .isRecordInPresentLineLog = true});
  logs.addPresentLine("a", {.presentLineId = "both",
                            .isRecordInPresentLineLog = true,
                            .isRecordInCostumeLineLog = true});
  restart();
  const CharacterLog& log = player().characterLogs().findByCharaId("a");
  // Asking about a character who has no log answers false.
  EXPECT_FALSE(player().characterLogs().isOwnStill("b", "sunset"));
  EXPECT_THAT(log.characterStories, ElementsAre("s1"));
  EXPECT_THAT(log.stills, ElementsAre("sunset"));
  EXPECT_THAT(log.presentLines, ElementsAre("present", "both"));
  EXPECT_THAT(log.costumeLines, ElementsAre("both"));
}

TEST_F(Cast, MoneyRaisesACostumeAndUnlocksTheStoryOfEveryLevelCrossed) {
  patch("json/costumes.json", R"({"data": [{"costumeId": "coat", "costumeType": "体",
    "charaId": "a", "skin": "coat", "levels": [
      {"level": 1, "pointCondition": 100, "characterStoryId": "s1"},
      {"level": 2, "pointCondition": 200},
      {"level": 3, "pointCondition": 300, "characterStoryId": "s2"}]}]})");
  // The stories are listed in reverse here, to show that they are unlocked in the order of the
  // levels, s1 before s2.
  patch("json/character_story.json", R"({"data": [{"characterStoryId": "s2", "characterId": "a"},
    {"characterStoryId": "s1", "characterId": "a"}]})");
  CostumeActor actor(player());
  const auto addPoint = [&](int points) {
    CostumeActor::Outcome outcome;
    // The connection ends with the first outcome, so the reference to this call's local is not
    // used by the next call. The outcome must be announced before addPoint returns, or the default
    // one would be returned.
    actor.pointAdded.once(scope, [&](const CostumeActor::Outcome& heard) { outcome = heard; });
    actor.addPoint("coat", points);
    return outcome;
  };
  // Money is checked before ownership: with neither, the shortage is reported, and once there is
  // money, the missing costume. That refusal costs nothing, since the whole 300 is still needed
  // below.
  EXPECT_EQ(addPoint(50).phase, CostumeActor::Phase::moneyShortage);
  player().wallet().earn({.money = 300});
  EXPECT_EQ(addPoint(50).phase, CostumeActor::Phase::notOwn);
  player().itemBag().putInCostume("coat", 1);

  // One point short of the first level at 100.
  const auto small = addPoint(99);
  EXPECT_FALSE(small.isFailure() || small.isLevelUp);
  EXPECT_THAT(small.characterStories, IsEmpty());
  // 99 + 201 = 300 crosses all three levels at once. Level 2 has no story, so two are unlocked.
  // Each point costs one money, which leaves 300 - 99 - 201 = 0.
  const auto large = addPoint(201);
  EXPECT_TRUE(large.isLevelUp);
  EXPECT_EQ(large.costumeLevel.level, 3);
  EXPECT_EQ(large.characterStories.size(), 2);

  restart();
  EXPECT_EQ(player().wallet().money(), 0);
  EXPECT_EQ(player().itemBag().costumeBag.findByCostumeId("coat")->point, 300);
  EXPECT_THAT(player().characterLogs().findByCharaId("a").characterStories,
              ElementsAre("s1", "s2"));
  const Costume coat = Costumes::load(files).data[0];
  EXPECT_EQ(coat.getNextLevel(0)->level, 1);
  // At 300 the last condition is met, and no next level is left.
  EXPECT_EQ(coat.getNextLevel(300), nullptr);
}

}  // namespace
}  // namespace zq
