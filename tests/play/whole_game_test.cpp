// The shipped story, played by taps from a new save to the true end, well and badly.
#include "model/game_progress.hpp"
#include "support/story_player.hpp"

namespace zq {
namespace {

// Plays the story from the home screen to the credits, once with restarts on the way and once with
// mistakes as well. A flag set before the play begins decides how the player behaves, and
// `stumbles` and `grades` collect what happened for the checks at the end. Later stretches start
// from home again and rely on the progress made by the earlier ones.
constexpr const char* EPILOGUE = "after_normal_end";

class WholeGame : public StoryPlayer {
protected:
  // Returns only when the credits are reached, so the flags for quits and mistakes have to be set
  // before the call.
  void playTheMainStory() {
    startAt("scene.home");
    openChapterSelect();
    tap(text("七十七年ぶりの夜"));
    playToTheCredits("main");
  }
};

TEST_F(WholeGame, ANewPlayerReachesTheNormalEndTheEpilogueAndTheTrueEndThroughRestarts) {
  quitsOnTheWay = true;
  playTheMainStory();
  // The careless run below names the four kinds: story, survey, question and judge.
  EXPECT_THAT(stumbles, testing::SizeIs(4)) << "a quit in each kind of part";

  startAt("scene.home");
  openChapterSelect();
  tap(text("後日譚"));
  tap(frame("thumbnail_chapter8"));
  tap(text("一週間おくれのハロウィン"));
  playToTheCredits(EPILOGUE);
  expectAllCleared();

  // The true end belongs to the main story, so after the epilogue chapter 7 is entered and "main"
  // is played to its credits a second time.
  startAt("scene.home");
  openChapterSelect();
  tap(text("本編"));
  tap(frame("thumbnail_chapter7"));
  tap(text("あした、また"));
  playToTheCredits("main");
  expectAllCleared();
}

TEST_F(WholeGame, ACarelessPlayerQuitsStumblesAndStillReachesTheNormalEndInOneSitting) {
  using testing::Pair;
  // This flag brings on the quits listed below too; `quitsOnTheWay` is not set here.
  isCareless = true;
  playTheMainStory();
  // The order is free, but the list has to match exactly: one stumble too many fails as well as a
  // missing one.
  EXPECT_THAT(
      stumbles,
      testing::UnorderedElementsAre(
          Pair("a quit in the scene.story", "part_0_story_1"),
          Pair("a wrong choice in the scene.story", "part_0_story_1"),
          Pair("a quit in the scene.survey", "part_0_survey_1"),
          Pair("a wrong number", "part_0_survey_1"),
          Pair("a wrong choice in the scene.survey_room", "part_1_survey_1"),
          Pair("a quit in the scene.question", "part_1_question_1"),
          Pair("a lucky chance", "part_1_question_1"), Pair("a critical card", "part_1_question_1"),
          Pair("a wrong blank", "part_1_question_1"), Pair("a bad-end choice", "part_1_story_2"),
          Pair("a bad end", "part_1_story_2"), Pair("a quit in the scene.judge", "part_2_judge_1"),
          Pair("a wrong evidence", "part_2_judge_1"), Pair("a retried mistake", "part_2_judge_1"),
          Pair("a wrong spot", "part_2_judge_1"), Pair("a wrong order", "part_3_survey_1"),
          Pair("a lost questioning", "part_3_question_1")));
  // The lost questioning and the one that won make two tries; the grade expected below is still S.
  EXPECT_EQ(player().gameProgress("main").getPartData("part_3_question_1").tryCount, 2);
  // Mistakes and quits lower the pay, but the lives that a new player has and earns last.
  EXPECT_THAT(grades,
              testing::ElementsAre(Pair("part_1_question_1", "B"), Pair("part_2_judge_1", "A"),
                                   Pair("part_3_question_1", "S"), Pair("part_5_judge_1", "S"),
                                   Pair("part_6_question_1", "S")));
}

}  // namespace
}  // namespace zq
