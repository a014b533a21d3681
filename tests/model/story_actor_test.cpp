// The story's actor: questions, bad ends and what the data lacks.
#include "model/story/story_actor.hpp"

#include "support/episode_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Reads a part from start to end by answering each signal of the story actor at once, and records
// what came in events. The small part has two sections, the second opening with an advertisement
// and ending in a choice. Progress is kept in the part's record, so calling play again, with or
// without a restart, shows where the actor resumes. Later tests replace the story to cover gaps in
// the data, great length and an actor that is gone.
class StoryActorTest : public EpisodeFixture {
protected:
  StoryActorTest() {
    defineLines({"a", "b", "c", "right", "wrong", "doom"});
    define("choices", R"([{"choiceId": "q", "choices": [
      {"text": "wrong", "reactionLineId": "wrong"},
      {"text": "right", "reactionLineId": "right", "isCorrect": true},
      {"text": "doom", "reactionLineId": "doom", "isCorrect": true, "isBadEnd": true}]}])");
    define("stories", R"([{"partId": "part", "sections": [
      {"sectionId": 1, "contents": [{"lineId": "a"}]},
      {"sectionId": 2, "watchAdAtFirst": true,
       "contents": [{"lineId": "b"}, {"lineId": "c", "choiceId": "q"}]}]}])");
  }

  /// Plays the part, answering everything at once; it stops at a choice when no answer is left.
  void play(std::deque<std::string> answers) {
    // The actor and the answers are locals that the listeners hold by reference. This works
    // because the actor alone sends these signals and ends with this call.
    const auto actor = StoryActor::open(player(), part);
    const auto read = [this](const Line* line, Callback<> goOn) {
      // A null line means that the data has no line for the id; reading goes on all the same.
      events.push_back(line ? line->lineId : "missing");
      goOn();
    };
    actor->adRequested.connect(scope, [&](Callback<> goOn) {
      events.push_back("ad");
      goOn();
    });
    actor->contentStarted.connect(
        scope, [&](const auto&, Callback<> goOn) { read(actor->getCurrentLine(), goOn); });
    actor->reactionStarted.connect(scope, read);
    actor->choiceAsked.connect(scope, [&](const ChoiceSet& set, Callback<const Choice&> select) {
      events.push_back("?");
      if (!answers.empty()) {
        // The result is used without a check, so an answer must match one of the choice texts
        // exactly.
        const Choice& choice = *findBy(set.choices, &Choice::text, answers.front());
        answers.pop_front();
        select(choice);
        select(choice);  // A second answer is ignored.
      }
    });
    actor->badEndReached.connect(scope, [&] { events.push_back("bad end"); });
    actor->partFinished.connect(scope, [&] { events.push_back("finished"); });
    actor->readContent();
  }
};

TEST_F(StoryActorTest, AsksUntilTheAnswerIsRightAndThenClearsThePart) {
  play({"wrong", "right"});
  // After a wrong answer its reaction is read and the same question comes again. The advertisement
  // comes before the first line of section 2.
  EXPECT_THAT(events, ElementsAre("a", "ad", "b", "c", "?", "wrong", "?", "right", "finished"));
  restart();
  EXPECT_TRUE(record().isCleared);
  // A cleared part keeps no place to resume from.
  EXPECT_FALSE(record().currentSectionId);
}

TEST_F(StoryActorTest, ABadEndResumesAtItsSectionUnlessThePlayerStartsOver) {
  // This choice counts as correct and as a bad end at once, and the bad end wins: the part is not
  // cleared.
  play({"doom"});
  EXPECT_EQ(takeEvents().back(), "bad end");
  restart();
  EXPECT_FALSE(record().isCleared);
  play({});
  // The resumed section starts from its beginning, so the advertisement is requested again.
  EXPECT_THAT(takeEvents(), ElementsAre("ad", "b", "c", "?"));
  part.isStartOver = true;
  play({});
  EXPECT_EQ(takeEvents().front(), "a");
}

TEST_F(StoryActorTest, WhatTheDataLacksIsWarnedAboutAndSkipped) {
  define("stories", R"([{"partId": "part", "sections": [{"sectionId": "empty"},
    {"sectionId": "s", "contents": [{"lineId": "gone", "choiceId": "gone"}, {"lineId": "a"}]}]}])");
  // A saved section that no longer exists must not block the part: reading starts at the first
  // section.
  record().currentSectionId = "gone";
  play({});
  // The section without contents adds nothing, and the unknown choice is passed over without a
  // question.
  EXPECT_THAT(events, ElementsAre("missing", "a", "finished"));
  EXPECT_FALSE(StoryActor::open(player(), {"test", "other"}));
  EXPECT_TRUE(
      logged.contains(R"(lineが存在しません  gone  s  {"choiceId":"gone","lineId":"gone"})"));
  EXPECT_THAT(logged.takeWarnings({"存在しないセクション", "lineが存在しません",
                                   "選択肢が存在しません", "ストーリーが見つかりません"}),
              testing::IsEmpty());
}

TEST_F(StoryActorTest, AVeryLongPartAnsweredAtOnceDoesNotOverflowTheStack) {
  // Every continuation is called inside its listener. If each one started the next content
  // directly, 30,000 contents would nest as many calls deep.
  const Json contents(30'000, {{"lineId", "a"}});
  define("stories", R"([{"partId": "part", "sections": [{"sectionId": 1, "contents": )" +
                        contents.dump() + "}]}]");
  play({});
  EXPECT_EQ(events.back(), "finished");
}

TEST_F(StoryActorTest, AContinuationThatOutlivesItsActorDoesNothing) {
  // The continuation is kept beyond the listener, as an animation that ends late would do.
  Callback<> kept;
  auto actor = StoryActor::open(player(), part);
  actor->contentStarted.connect(scope, [&](const auto&, Callback<> goOn) { kept = goOn; });
  actor->readContent();
  actor.reset();
  kept();
  // The section was recorded when its content started. The number 1 in the data is held as text.
  EXPECT_EQ(record().currentSectionId, "1");
}

}  // namespace
}  // namespace zq
