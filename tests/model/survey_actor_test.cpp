// The investigation's actor: gimmicks, steps, evidence and hints.
#include "model/survey/survey_actor.hpp"

#include "model/character.hpp"
#include "support/episode_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Runs one part of an investigation through a SurveyActor over small JSON tables and checks the
// order of what the actor announces. The constructor writes the tables, open() builds the actor
// and turns its signals into short words, and tap() runs one gimmick and returns the words it
// caused. Requests for a number, an image order or a choice are answered at once from number,
// images and nextChoice, so a test sets these before it taps. After a restart() a test calls
// open() again, which builds a new actor on the saved record.
class SurveyActorTest : public EpisodeFixture {
protected:
  SurveyActorTest() {
    defineLines({"look", "yes", "no", "doom"});
    defineItems({"key", "note"});
    define("surveys", R"([{"partId": "part", "progresses": [
      {"progressId": 1, "mapId": "map"}, {"progressId": 2, "mapId": "map"}]}])");
    define("maps", R"([{"mapId": "map", "roomSet": [{"roomId": "hall"}, {"roomId": "closet"}]}])");
    define(
        "rooms",
        R"([{"roomId": "closet", "prevRoomId": "hall"}, {"roomId": "hall", "baseRoomId": "hall"}])");
    define("base_rooms", R"([{"baseRoomId": "hall", "floor": 2}])");
    define("objects", R"([{"objectId": "box", "roomId": "closet", "charaIds": ["ソウマ", "nobody"]},
      {"objectId": "door", "roomId": "hall"}, {"objectId": "frames", "roomId": "hall"},
      {"objectId": "friend", "roomId": "hall", "charaIds": ["アカリ"]}])");
    // Only the box is tied to a step. The friend has no progressId, so it can be tapped in step 2
    // and finish the part there.
    define("fixed_gimmicks", R"([{"partId": "part", "gimmicks": [
      {"objectId": "door", "nextRoomId": "closet", "lineId": "look"},
      {"objectId": "box", "progressId": 1, "lineId": "look", "numberInputId": "code", "friendPoint": 3,
       "collectableItems": ["note", "key"], "isUpdate": true, "isBackToMapPage": true},
      {"objectId": "frames", "imageMatchId": "order", "collectableItems": ["key"]},
      {"objectId": "friend", "choiceId": "q", "isUpdate": true, "isBackToMapPage": true}]}])");
    define(
        "number_inputs",
        R"([{"numberInputId": "code", "answer": 7, "successLineId": "yes", "failureLineId": "no"}])");
    define(
        "image_match",
        R"([{"imageMatchId": "order", "images": ["a", "b"], "successLineId": "yes", "failureLineId": "no"}])");
    define("choices", R"([{"choiceId": "q", "choices": [{"reactionLineId": "no"},
      {"reactionLineId": "yes", "isCorrect": true}, {"reactionLineId": "doom", "isBadEnd": true}]}])");
    define(
        "survey_hints",
        R"([{"partId": "part", "hints": [{"progressId": 1}, {"progressId": 1}, {"progressId": 2}]}])");
  }

  void open() {
    actor.emplace(player(), part);
    // Each handler must call goOn, or the gimmick would stop at that event. Signals without a
    // continuation pass none, and the empty default is called just the same.
    const auto note = [this](const std::string& event, const Callback<>& goOn = {}) {
      events.push_back(event);
      goOn();
    };
    actor->lineStarted.connect(scope,
                               [=](const Line* line, auto goOn) { note(line->lineId, goOn); });
    actor->itemFound.connect(scope, [=](const Item& item, auto goOn) { note(item.itemId, goOn); });
    // The step is read when the signal arrives, so the word shows the step already moved to.
    actor->surveyUpdated.connect(scope, [=, this](Callback<> goOn) {
      note(fmt::format("step {}", actor->getProgressId()), goOn);
    });
    actor->nextRoomEntered.connect(scope, [=](const Room& room) { note(room.roomId); });
    actor->backToMapRequested.connect(scope, [=] { note("map"); });
    actor->badEndReached.connect(scope, [=] { note("bad end"); });
    actor->partFinished.connect(scope, [=] { note("finished"); });
    actor->numberAsked.connect(scope, [this](const auto&, auto answer) { answer(number); });
    actor->imageMatchAsked.connect(scope, [this](const auto&, auto answer) { answer(images); });
    // Each question takes the next choice in the list, so a wrong answer that is asked again moves
    // on by itself. Past the last choice at() throws.
    actor->choiceAsked.connect(
        scope, [this](const ChoiceSet& set, auto answer) { answer(set.choices.at(nextChoice++)); });
  }

  std::vector<std::string> tap(std::string_view objectId) {
    actor->observerGimmick(
        *findBy(actor->fixedGimmickList().gimmicks, &FixedGimmick::objectId, objectId));
    return takeEvents();
  }

  std::optional<SurveyActor> actor;
  std::optional<double> number;
  std::vector<std::string> images;
  int nextChoice = 0;
};

TEST_F(SurveyActorTest, RunsAGimmickInOrderAndKeepsStepAndEvidenceOverARestart) {
  open();
  // The door has a line too, but going to the next room is all that is announced.
  EXPECT_THAT(tap("door"), ElementsAre("closet"));
  // No number is set yet, so the answer is empty: the failure line plays, and neither items nor a
  // step follow.
  EXPECT_THAT(tap("box"), ElementsAre("look", "no"));
  number = 7.0;
  EXPECT_THAT(tap("box"), ElementsAre("look", "yes", "note", "key", "step 2", "map"));

  restart();
  open();
  EXPECT_EQ(actor->getProgressId(), 2);
  // The key comes first in the list although the note was found before it.
  EXPECT_EQ(actor->getItems().at(0).itemId, "key");
  images = {"b", "a"};
  EXPECT_THAT(tap("frames"), ElementsAre("no"));
  images = {"a", "b"};
  // The frames also hold the key, but the box already gave it, so no item is announced.
  EXPECT_THAT(tap("frames"), ElementsAre("yes"));
  // Choice 0 is wrong and the question comes again; choice 1 is correct. Step 2 is the last, so
  // the part finishes instead of going back to the map.
  EXPECT_THAT(tap("friend"), ElementsAre("no", "yes", "finished"));
  restart();
  EXPECT_TRUE(record().isCleared);
  EXPECT_FALSE(record().progressId);
}

TEST_F(SurveyActorTest, NeitherABadEndNorAnUnknownStepMovesThePart) {
  // The survey has steps 1 and 2 only. A saved 9 starts the part at step 1, and the later 5 is
  // ignored.
  record().progressId = 9;
  open();
  nextChoice = 2;
  EXPECT_THAT(tap("friend"), ElementsAre("doom", "bad end"));
  actor->updateSurvey(5);
  EXPECT_EQ(actor->getProgressId(), 1);
  EXPECT_EQ(record().progressId, 1);
}

TEST_F(SurveyActorTest, APartWithoutOneOfItsListsNamesTheMissingOne) {
  const Path episode = dir.path() / "json" / part.episodeId;
  const std::pair<std::string, std::string> cases[] = {
      {"objects", "surveyObjectsが設定されていません"},
      {"fixed_gimmicks", "fixedGimmickListsが設定されていません"},
      {"surveys", "surveyが設定されていません"},
      {"maps", "mapsが設定されていません"},
      {"rooms", "roomsが設定されていません"},
      {"survey_hints", "hintsOfPart が設定されていません"}};
  for (const auto& [missing, message] : cases) {
    // Each case gets its own copy of the episode under a new id, so that one table is missing and
    // the others stay complete.
    const PartStart start{.episodeId = "without_" + missing, .partId = part.partId};
    std::filesystem::copy(episode, dir.path() / "json" / start.episodeId);
    std::filesystem::remove(dir.path() / start.file(missing));
    EXPECT_THAT([&] { SurveyActor(player(), start); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    EXPECT_TRUE(logged.takeWarning(start.file(missing))) << missing;
  }
}

TEST_F(SurveyActorTest, APartWithoutCharactersSaysSo) {
  // The file is still there but its list is empty, which must fail like a missing one.
  patch(Characters::FILE_PATH, R"({"data": []})");
  EXPECT_THAT([&] { SurveyActor(player(), part); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("charactersが設定されていません")));
}

TEST_F(SurveyActorTest, HintsOpenFromTheTopOfEachStep) {
  open();
  EXPECT_FALSE(actor->canOpenHint("part-1-2"));
  actor->openHint("part-1-1");
  restart();
  open();
  EXPECT_TRUE(actor->canOpenHint("part-1-2"));
  actor->updateSurvey();
  // A hint's id is the part, the step and its place in the whole part's list, counted from 1. The
  // third hint is thus part-2-3, although it is the first of step 2.
  EXPECT_EQ(actor->getHints().at(0)->hintId, "part-2-3");
  EXPECT_TRUE(actor->canOpenHint("part-2-3"));
}

TEST_F(SurveyActorTest, ARoomListsItsOwnCharactersAndThenThoseOfItsSubRooms) {
  open();
  const Rooms& rooms = actor->rooms();
  // The closet's prevRoomId is the hall, so the box's character counts for the hall. The id
  // "nobody" has no character and is left out.
  const auto characters = rooms.getCharactersInRoom("hall");
  ASSERT_EQ(characters.size(), 2);
  EXPECT_EQ(characters[0]->charaId, "アカリ");
  EXPECT_EQ(characters[1]->charaId, "ソウマ");
  EXPECT_EQ(rooms.getFloorByRoomId("hall"), 2);
  EXPECT_FALSE(rooms.getFloorByRoomId("closet"));

  // The box's gimmick belongs to step 1, so in step 2 its character is gone from the hall.
  actor->updateSurvey();
  EXPECT_EQ(rooms.getCharactersInRoom("hall").size(), 1);
  EXPECT_FALSE(actor->getUpdateFixGimmick()) << "a gimmick of every step advances none of them";
}

}  // namespace
}  // namespace zq
