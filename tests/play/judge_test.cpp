// The trial screen.
#include "model/item_bag.hpp"
#include "model/wallet.hpp"
#include "support/part_play.hpp"
#include "view/button.hpp"

namespace zq {
namespace {

// Each section pairs the opening line with one question, named by its own key. The ids have to
// match the records that start defines; a choice is looked for under choicesId here, while its
// record calls the same id choiceId.
constexpr const char* EVIDENCE =
    R"({"lineId": "open", "targetCharaId": "リツ", "evidenceChoiceId": "e"})";
constexpr const char* CHOICE = R"({"lineId": "open", "targetCharaId": "ミミ", "choicesId": "q"})";
constexpr const char* PUZZLE = R"({"lineId": "open", "targetCharaId": "スダチ", "puzzleId": "p"})";
/// Where the photograph shows what is wrong with it, from its centre, and a part of it that shows
/// nothing wrong.
constexpr Vec2 SPOT{162, 0};
constexpr Vec2 CLEAR{-230, 220};

// Plays a single trial assembled from the sections a test passes in. The tests differ only in
// those sections and in how they answer, so the limit of two mistakes and the rewards are the same
// wherever start is used.
class JudgePlay : public PartPlay {
protected:
  // Defines the records first and enters the scene last, so the trial finds them when it opens.
  // The sections are pasted straight into a JSON array: a caller with more than one has to
  // separate them with commas.
  void start(const std::string& sections) {
    startAt("scene.empty");
    define("lines", R"([
      {"lineId": "open", "pages": [{"text": "審理を始める", "bg": "bedroom.jpg", "talkCharaId": "ホロ", "centerCharaId": "ホロ"}]},
      {"lineId": "yes", "pages": [{"text": "そのとおり"}]}, {"lineId": "no", "pages": [{"text": "ちがう"}]},
      {"lineId": "late", "pages": [{"text": "時間切れ"}]}, {"lineId": "doom", "pages": [{"text": "もうだめだ"}]}])");
    define("evidence_choices",
           R"([{"evidenceChoiceId": "e", "question": "密室に星砂をまいた物は？", "itemId": "timer",
      "correctReactionLineId": "yes", "incorrectReactionLineId": "no"}])");
    define(
        "choices",
        R"([{"choiceId": "q", "question": "宿主はだれ？", "limitSeconds": 3, "timeOverReactionLineId": "late",
      "choices": [{"text": "正しい答え", "reactionLineId": "yes", "isCorrect": true}, {"text": "別の答え"}, {"text": "第三の答え"}]}])");
    define(
        "puzzles",
        R"([{"puzzleId": "p", "question": "おかしな所は？", "limitSeconds": 10, "incorrectImage": "photo.png",
      "correctImage": "photo_spot.png", "correctReactionLineId": "yes", "incorrectReactionLineId": "no"}])");
    // The item list repeats latch, flower, stool, photo and riddle, so one item can have several
    // frames on screen. That is why the tests pick items with nth(0).
    define("judges", R"([{"partId": "part", "maxMistakeNum": 2, "badEndLineId": "doom",
      "itemIds": ["timer", "latch", "flower", "stool", "photo", "riddle", "latch", "flower", "stool", "photo", "riddle", "latch", "flower", "stool"],
      "rewards": [{"grade": "S", "limitTurns": 2, "money": 900, "fukubikiken": 20, "lifeTicket": 2, "money2": 180,
                   "secretCostumeId": "スダチ_body_casual"}, {"grade": "A", "limitTurns": 1}],
      "sections": [)" + sections +
                         "]}]");
    enter(JUDGE_SCENE, "part");
  }

  // Works only while the evidence question is the next one to come, since it reads on until that
  // question shows. Tapping the item merely selects it; the second tap confirms it.
  void present(const std::string& item) {
    readUntil(text("Q. 密室"));
    tap(frame(item).nth(0));
    tap(text("突きつける"));
  }

  // Leaves the scene as well, so the caller has to enter again for another attempt. The try count
  // chooses the screenshot's name, which keeps the first result from sharing a name with a later
  // one.
  void closeResult() {
    readUntil(text("OK!"));
    wait(1500ms);
    screenshot(record("part").tryCount == 1 ? "judge_result" : "judge_result_later");
    tap(text("OK!"));
    EXPECT_EQ(readToExit(), "complete");
  }
};

TEST_F(JudgePlay, EvidenceAndAPuzzleClearTheTrial) {
  start(zq::fill("%s, %s", EVIDENCE, PUZZLE));
  wait(500ms);
  screenshot("judge_line");
  tap(frame("btn_judge_bonus_ja"));
  waitFor(text("初回限定報酬"));
  wait(300ms);
  screenshot("judge_rewards");
  tap(frame("btn_close"));
  readUntil(text("Q. 密室"));
  screenshot("judge_evidence");
  // Selecting an item only asks for confirmation. After the cancel the question is still open, so
  // present can go on to choose another item.
  tap(frame("latch").nth(0));
  wait(300ms);
  screenshot("judge_confirm");
  tap(text("キャンセル"));
  present("timer");
  wait(1s);
  screenshot("judge_throw");
  EXPECT_TRUE(sees(frame("horo"))) << "the stage stays, dimmed behind the proof";
  EXPECT_FALSE(sees(frame("btn_skip")));
  wait(2800ms);
  screenshot("judge_good");

  readUntil(text("おかしな所は？"));
  screenshot("judge_puzzle");
  tap(frame("photo"), CLEAR);
  EXPECT_TRUE(sees(text("おかしな所は？"))) << "the clear part of the spot's sheet is a miss";
  tap(frame("photo"), SPOT);
  closeResult();
  EXPECT_TRUE(record("part").isCleared);
  EXPECT_EQ(player().wallet().money(), 900);
  EXPECT_TRUE(player().itemBag().costumeBag.isOwn("スダチ_body_casual"));

  enter(JUDGE_SCENE, "part");
  present("timer");
  readUntil(text("おかしな所は？"));
  tap(frame("photo"), SPOT);
  closeResult();
  EXPECT_EQ(player().wallet().money(), 900 + 180) << "a replay pays the smaller reward";
}

TEST_F(JudgePlay, AnAttemptAfterGivingUpIsPaidLessAndARetriedMistakeIsNotCounted) {
  // A single question keeps the mistake count easy to follow: the trial allows two, running out of
  // time leaves one, and accepting the retry brings it back to two.
  start(CHOICE);
  tap(frame("btn_back"));
  waitFor(text("初回限定"));
  tap(text("ギブアップ"));
  EXPECT_EQ(readToExit(), "forced");

  enter(JUDGE_SCENE, "part");
  readUntil(text("宿主はだれ？"));
  // Escape must neither answer nor leave the question. The two seconds waited next and the 1100 ms
  // allowed after them make 3.1 s, just enough to see the three second limit run out.
  pressKey("escape");
  wait(2s);
  screenshot("judge_choice");
  EXPECT_TRUE(sees(text("宿主はだれ？")));
  waitFor(text("時間切れ"), 1100ms);
  readUntil(text("リトライしますか？"));
  EXPECT_TRUE(sees(text("あと1回ミス")));
  tap(text("はい"));
  waitFor(text("宿主はだれ？"), 60s);
  EXPECT_TRUE(sees(text("あと2回ミス")));
  // An answer takes no tap during its first second on screen, so the test waits before choosing.
  wait(1s);
  tap(text("正しい答え"));
  wait(1s);
  screenshot("judge_throw_choice");
  const DisplayObject* thrown = &waitFor(text("正しい答え"));
  // Climbs from the found text to the button that holds it. The cast gives null for other objects,
  // and if the top is reached without a button the pointer ends as null, which the assertion
  // reports.
  while (thrown && !dynamic_cast<const Button*>(thrown)) {
    thrown = thrown->parent();
  }
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->width(), 250) << "a thrown answer is a button of its own size";
  closeResult();
  // This is the first clear, yet it pays 180 and not 900, because the attempt that was given up
  // already used the first-time reward.
  EXPECT_EQ(player().wallet().money(), 180);
}

TEST_F(JudgePlay, WrongTapsCostSecondsAndTheLastMistakeLeadsToTheBadEnd) {
  start(zq::fill("%s, %s", EVIDENCE, PUZZLE));
  // First of the two mistakes. Declining the retry keeps it counted and returns to the same
  // question, which present then answers correctly.
  present("latch");
  wait(3800ms);
  screenshot("judge_bad");
  readUntil(text("リトライしますか？"));
  tap(text("いいえ"));
  present("timer");

  readUntil(text("おかしな所は？"));
  for (int beside = 0; beside < 3; ++beside) {
    // Beside the picture: the backdrop takes it and the clock keeps its time.
    tap(frame("photo"), {-460, 230});
  }
  // The limit is 10 s and a miss costs one, so seven misses leave about 3 s: the question is still
  // there after 2.5 s and gone after 3.1 s. Had the three taps beside the picture cost time too,
  // nothing would be left for the first check.
  for (int miss = 0; miss < 7; ++miss) {
    tap(frame("photo"), CLEAR);
  }
  wait(2500ms);
  EXPECT_TRUE(sees(text("おかしな所は？")));
  wait(600ms);
  EXPECT_FALSE(sees(frame("clock")));
  readUntil(text("リトライしますか？"));
  tap(text("いいえ"));
  readUntil(text("もうだめだ"));
  // Running out of time was the second mistake, so the bad end line plays. The scene then exits
  // with "back" instead of "complete" and the part stays uncleared.
  EXPECT_EQ(readToExit(), "back");
  EXPECT_FALSE(record("part").isCleared);
}

TEST_F(JudgePlay, AQuestionTakesNoTapFromAFingerThatWasDownBeforeItAppeared) {
  start(zq::fill("%s, %s", PUZZLE, CHOICE));
  // A finger rests on the screen as the line ends, while the puzzle comes up under it, centred on
  // the screen.
  putFingerAt(onScreen(SPOT));
  readUntil(text("おかしな所は？"));
  wait(500ms);
  // The finger is lifted exactly over the spot, but its press began before the puzzle was there,
  // so the two must not combine into a tap. The normal tap afterwards shows that the spot itself
  // works.
  lift();
  ASSERT_TRUE(sees(text("おかしな所は？"))) << screenTexts();
  EXPECT_FALSE(sees(text("そのとおり"))) << "the spot was found before it could be seen";
  tap(frame("photo"), SPOT);
  readUntil(text("宿主はだれ？"));
  // An answer pressed while it still waits for its second is not taken when it is let go.
  const Vec2 first = waitFor(text("正しい答え")).contentBounds().center() - CONTENT_CENTER;
  putFingerAt(first);
  // Holding for 1500 ms carries the press past the answer's waiting second. When the finger lifts
  // the answer could be tapped, so only the early press can be the reason it is not taken.
  wait(1500ms);
  lift();
  EXPECT_TRUE(sees(text("宿主はだれ？")));
  screenshot("judge_choice");
}

// Defines no records, so it depends on the content that an empty part id selects: one piece of
// evidence, then two choices. The result is stored under an id of its own, not under the empty
// one.
TEST_F(JudgePlay, WithoutAPartItPlaysTheDevelopersTrialOverTheFirstCase) {
  startAt("scene.empty");
  enter(JUDGE_SCENE, "");
  readUntil(text("Q. ゴウだけが口にした物を示すのは？"));
  tap(frame("tray").nth(0));
  tap(text("突きつける"));
  readUntil(text("氷をカップに入れたのは？"));
  wait(1s);
  tap(text("ゴウ自身"));
  readUntil(text("宿主はだれ？"));
  wait(1s);
  tap(text("テツ"));
  readUntil(text("OK!"));
  tap(text("OK!"));
  EXPECT_EQ(readToExit(), "complete");
  EXPECT_TRUE(record("part_1_judge_debug").isCleared);
}

}  // namespace
}  // namespace zq
