// The player's way through the parts, what it costs and pays, and how it is saved.
#include "model/character.hpp"
#include "model/game_manager.hpp"
#include "model/game_progress.hpp"
#include "model/item.hpp"
#include "model/part_unlock_condition.hpp"
#include "model/wallet.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using StoryProgress = ModelFixture;
using testing::ElementsAre;

// Follows the player through chapters and parts: the order of parts, the lives a start costs, the
// saved record, and the conditions that unlock or show something. Most tests change progress
// through the player and ask again, often after a restart, so that saved state is checked and not
// just memory. This catalogue mixes in the awkward cases: debug parts at both ends of a chapter, a
// bad end in the middle, and a part b whose endType is bad without being an end and whose
// isFirstPart is wrong.
constexpr auto CHAPTERS = R"({"data": [
  {"chapterId": "one", "parts": [
    {"partId": "debug", "type": "ストーリー", "isDebug": true},
    {"partId": "a", "type": "ストーリー"},
    {"partId": "bad", "type": "ストーリー", "isEnd": true, "endType": "bad"},
    {"partId": "b", "type": "調査", "endType": "bad", "isFirstPart": true},
    {"partId": "late_debug", "type": "尋問", "isDebug": true}]},
  {"chapterId": "two", "parts": [{"partId": "c", "type": "裁判"}]}]})";

std::string idOf(const Part* part) {
  return part ? part->partId : "none";
}

TEST_F(StoryProgress, DebugPartsAndBadEndsAreSteppedOverAndAChapterEndsTheWalk) {
  const Chapters chapters(readJson(CHAPTERS));
  const Chapter& one = chapters.data[0];
  const struct {
    const char* id;
    const char* previous;
    const char* next;
    bool isFirst;
    bool isLast;
  } cases[] = {{"debug", "none", "none", true, false},
               {"a", "none", "b", false, false},
               {"bad", "none", "none", false, false},
               {"b", "a", "none", false, true},
               {"late_debug", "none", "none", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const Part& part = *chapters.getPartByPartId(c.id);
    EXPECT_EQ(idOf(one.getPreviousPart(part)), c.previous);
    EXPECT_EQ(idOf(chapters.getNextPart(part)), c.next);
    EXPECT_EQ(part.isFirstPart, c.isFirst);
    EXPECT_EQ(part.isLastPart, c.isLast);
  }
  // Of the five parts, just the bad end is left out.
  EXPECT_EQ(one.getRegularParts({.includeDebug = true}).size(), 4);
  EXPECT_EQ(chapters.getPreviousChapter(one), nullptr);
  EXPECT_EQ(chapters.getNextChapter(one), chapters.getLastChapter());
  EXPECT_EQ(chapters.getNextChapter(chapters.data[1]), nullptr);

  // With nothing reached so far, any known part is newer.
  EXPECT_TRUE(chapters.isNewerPart("a", std::nullopt));
  // Bad ends and debug parts are not stepped over here; the comparison still finds a place for the
  // bad end.
  EXPECT_TRUE(chapters.isNewerPart("c", "bad"));
  EXPECT_FALSE(chapters.isNewerPart("a", "b"));
  EXPECT_FALSE(chapters.isNewerPart("a", "a"));
  // An id missing from the catalogue cannot be placed, so the answer is no, with a warning.
  EXPECT_FALSE(chapters.isNewerPart("c", "gone"));
  EXPECT_TRUE(logged.takeWarning("パートの新旧を比較できません"));
}

TEST_F(StoryProgress, AQuestioningChargesEveryFreshStartAndOtherPartsOnlyTheFirst) {
  GameProgress& progress = player().gameProgress("main");
  const struct {
    const char* type;
    bool canContinue;
    int replayCost;
  } cases[] = {{Part::TYPE_STORY, true, 0},
               {Part::TYPE_SURVEY, true, 0},
               {Part::TYPE_QUESTION, true, 2},
               {Part::TYPE_JUDGE, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The type doubles as the id, so each case gets a record of its own that no earlier case has
    // touched.
    const Part part{.partId = c.type, .type = c.type, .lifeToUse = 2};
    PartRecord& record = progress.getPartData(part.partId);
    EXPECT_TRUE(progress.isNewPart(part));
    EXPECT_EQ(progress.getLifeToUse(part), 2);

    progress.incrementPlayCountOfPart(part.partId);
    // A questioning without turns left is over and has nothing to continue, so a new start costs 2
    // lives again.
    record.question = QuestionSave{.turnLeft = 0};
    EXPECT_FALSE(progress.hasSaveData(part));
    EXPECT_EQ(progress.getLifeToUse(part), c.replayCost);

    // All three kinds of progress are set at once, and each type has to look at its own. A trial
    // has no save to continue, whatever the record holds.
    record.currentSectionId = "2";
    record.progressId = 1;
    record.question->turnLeft = 1;
    EXPECT_EQ(progress.hasSaveData(part), c.canContinue);
    // Continuing a questioning is free. The trial costs nothing for another reason: it has been
    // played before.
    EXPECT_EQ(progress.getLifeToUse(part), 0);
  }
}

TEST_F(StoryProgress, ASavedDocumentComesBackWholeAndItsRecordsNeverMove) {
  constexpr auto SAVED = R"({"mostAdvancedPartId": "a", "lastPlayedPartId": "b",
    "observedGimmicks": ["b-2-desk"], "unlockFriendChars": ["ノア"], "shareStatusOfPartIds": ["a"],
    "chapters": [{"chapterId": "one", "isCleared": true, "playCount": 3}],
    "parts": [{"partId": "b", "playCount": 2, "isCleared": true, "ownItems": ["key"],
      "openedHintIds": ["h"], "selectedChoiceIds": ["c"], "currentSectionId": "s", "progressId": 2,
      "tryCount": 4, "cardsInHand": [], "cardsUsed": [], "cardsInDeck": [], "turnLeft": 5,
      "level": 2, "isAnswerStarted": true, "isCriticalCardOpenAtLevel": [true, false]}]})";
  save("game_progress_extra", SAVED);
  GameProgress& progress = player().gameProgress("extra");
  // The item and the gimmick are already in the document, so neither call may add a second entry.
  progress.setOwnItemIds("key", "b");
  progress.saveObserverGimmick("b", 2, "desk");
  // Asking about an unknown part must not leave an empty record behind, or the comparison below
  // would fail.
  EXPECT_FALSE(progress.isClearedPartById("untouched"));
  progress.save();
  // Comparing the whole document shows that no field is lost, renamed or added on the way through.
  EXPECT_EQ(player().db.select("game_progress_extra").raw(), Json::parse(SAVED));

  // This reference is used again after 200 more records have been added. A container that moves
  // its elements when it grows would leave it dangling.
  PartRecord& held = progress.getPartData("b");
  for (int i = 0; i < 200; ++i) {
    progress.getPartData(std::to_string(i));
  }
  held.progressId = 7;
  progress.save();
  restart();
  EXPECT_EQ(player().gameProgress("extra").getPartData("b").progressId, 7);
  // Each episode has a document of its own, so the same part id does not collide.
  EXPECT_FALSE(player().gameProgress("main").isClearedPartById("b"));
}

TEST_F(StoryProgress, AnEpisodeIdMustBeAPlainName) {
  // An empty id gives the very same object as main, not a second one that would save over it.
  EXPECT_EQ(&player().gameProgress(""), &player().gameProgress("main"));
  EXPECT_TRUE(logged.takeWarning("episodeIdが設定されていません"));
  // The id becomes part of a table name, as in game_progress_extra, so anything beyond a plain
  // name has to be refused before it is used.
  for (const char* id : {"x; DROP TABLE wallet", "../main", "main/."}) {
    EXPECT_THROW(player().gameProgress(id), Error) << id;
    EXPECT_THROW(player().chapters(id), Error) << id;
  }
}

TEST_F(StoryProgress, AShareIsPaidOnceAndAMemberJoinsOnce) {
  player().gameProgress("main").saveShareStatusOfPart("a", 3);
  player().gameManager().setUnlockFriendCharas({"ノア", "ホロ", "ノア"});
  restart();
  // The part is already on the saved list, so the tickets stay at 3 and do not become 6.
  player().gameProgress("main").saveShareStatusOfPart("a", 3);
  EXPECT_EQ(player().wallet().lifeTicket(), 3);
  // The repeated name is dropped, and the order of first mention is kept.
  EXPECT_THAT(player().gameManager().getUnlockCharas(), ElementsAre("ノア", "ホロ"));
  // The order is that of the question asked, with the unlocked ホロ taken out.
  EXPECT_THAT(player().gameManager().getLockedCharasByCharaIds({"ゴウ", "ホロ", "アカリ"}),
              ElementsAre("ゴウ", "アカリ"));
}

TEST_F(StoryProgress, AnUnlockSetHoldsWhenAllOfItsConditionsDo) {
  player().gameProgress("main").setIsPartCleared("a");
  // Part x is cleared in the other episode only, which makes the cases with and without episodeId
  // differ.
  player().gameProgress("extra").setIsPartCleared("x");
  player().characters().findByCharaId("アカリ")->level = 3;
  const std::pair<std::string, bool> cases[] = {
      {"null", false},
      {"[]", true},
      {R"([{"condition": "weather"}])", true},
      {R"([{"condition": "part_clear", "targetId": "a"}])", true},
      {R"([{"condition": "part_clear", "targetId": "a"}, {"condition": "part_clear", "targetId": "x"}])",
       false},
      {R"([{"condition": "part_clear", "targetId": "x", "episodeId": "extra"}])", true},
      {R"([{"condition": "chara_level", "targetId": "アカリ", "value": 3}])", true},
      {R"([{"condition": "chara_level", "targetId": "アカリ", "value": 4}])", false},
      {R"([{"condition": "chara_level", "targetId": "nobody", "value": 1}])", false}};
  for (const auto& [conditions, holds] : cases) {
    const PartUnlockCondition gate(
        player(),
        readJson(
            R"({"data": [{"conditionId": "id", "conditionSet": [{"status": "unlock", "conditions": )" +
            conditions + "}]}]}"));
    EXPECT_EQ(gate.isUnlock("id"), holds) << conditions;
    EXPECT_FALSE(gate.isUnlock("unknown"));
    // An unknown id counts as locked but shown, so a missing entry does not hide anything.
    EXPECT_TRUE(gate.isShownCondition("unknown"));
  }
}

TEST_F(StoryProgress, TheTrueEndIsHintedAtFromTheNormalEndUntilItIsCleared) {
  // Loaded once before any part is cleared; the later answers change because progress is read at
  // each question.
  const auto conditions = PartUnlockCondition::load(player(), "main");
  EXPECT_FALSE(conditions.isShownTrueEndPart());
  player().gameProgress("main").setIsPartCleared("part_6_story_3");
  EXPECT_TRUE(conditions.isShownTrueEndPart());
  player().gameProgress("main").setIsPartCleared("part_6_story_4");
  // Clearing the true end itself takes the hint away, while the condition named true still counts
  // as shown.
  EXPECT_FALSE(conditions.isShownTrueEndPart());
  EXPECT_TRUE(conditions.isShown("true"));
}

TEST_F(StoryProgress, EvidenceIsListedInCatalogueOrderAndOnceEach) {
  const Items items(readJson(R"({"data": [
    {"itemId": "key", "name": "", "description": "", "image": ""},
    {"itemId": "cup", "name": "", "description": "", "image": ""}]})"));
  // Matches an item by its id alone, as the other fields are empty here.
  const auto is = [](const char* id) { return testing::Field(&Item::itemId, id); };
  // The result follows the catalogue, where key comes before cup. The second cup and the unknown
  // id are dropped.
  EXPECT_THAT(items.findByItemIds({"cup", "gone", "key", "cup"}),
              ElementsAre(is("key"), is("cup")));
  // This search keeps the order of the ids it is given instead, and also skips the unknown one.
  EXPECT_THAT(items.findInOrder({"cup", "gone", "key"}), ElementsAre(is("cup"), is("key")));
}

}  // namespace
}  // namespace zq
