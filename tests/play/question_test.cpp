// The questioning screen.
#include "core/log.hpp"
#include "extension/marker_text.hpp"
#include "model/character.hpp"
#include "model/question/result.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "platform/widget/scroll_view.hpp"
#include "scene/chapter_select.hpp"
#include "scene/container_scene.hpp"
#include "support/part_play.hpp"
#include "util/spine_helper.hpp"
#include "view/question/helper.hpp"

namespace zq {
namespace {

// Plays the questioning screen from outside, by taps on cards, buttons and blanks, and checks the
// outcome both on screen and in the saved attempt. A typical test calls start, then prepare to
// plant a save, then open, and goes on with ask or answer. The save in the part's record is the
// state they share: asks and draws change it, a second start reads it back, and winning or losing
// removes it. The later tests cover the helper's speech and entries without a part or without
// records.
constexpr const char* PART = "part_1_question_1";

class QuestionPlay : public PartPlay {
protected:
  // Also serves as the restart within a test: what the record holds survives a second call. The
  // tutorial is marked as read so that the turn is announced without its introduction, and a plain
  // container takes the place of the chapter list that the screen returns to.
  void start() {
    startAt("scene.empty");
    player().tutorial().clear("aboutQuestionPart");
    defineScene<ContainerScene<ChapterSelectParams>>(game(), CHAPTER_SELECT_SCENE);
  }

  /// Saves an attempt whose cards are named by their number. The first in the hand is critical.
  void prepare(int turnLeft, int handSize = 6) {
    QuestionSave save{.turnLeft = turnLeft};
    // With the default of 6, cards 1 to 6 go to the hand and 7 to 9 to the deck. Odd numbers
    // answer yes. As card 1 is the critical one, tests that want an ordinary ask take slot 2.
    for (int number = 1; number <= handSize + 3; ++number) {
      const Card card{.question = fill("質問その%dは、ココアに関係がありますか？", number),
                      .isYes = number % 2 == 1,
                      .isCritical = number == 1};
      (number <= handSize ? save.cardsInHand : save.cardsInDeck).push_back(card);
    }
    record(PART).question = save;
    record(PART).tryCount = 1;
  }

  void open(bool isStartOver = false) {
    enter(QUESTION_SCENE, PART, isStartOver);
    settle();
  }

  /// Until the turn has been announced.
  void settle() {
    // The effect must be seen before its end is awaited. Waiting for its absence alone would
    // succeed at once, before the announcement had begun.
    waitUntil([this] { return sees(frame("effect_fireball")); }, "the turn");
    waitUntilGone(frame("effect_fireball"));
  }

  /// The card in this place of the hand's page on show, counting from 1.
  static Finder card(int slot) {
    // Cards of other pages exist too, outside the visible strip. A card counts when its centre
    // lies within the scroll view's box, both in world coordinates.
    const Finder shown{
        "a card of the page on show", [](const DisplayObject& object) {
          const ScrollView* strip = ScrollView::around(object);
          const Box page = strip ? strip->worldTransform().applyToBox(strip->localBounds()) : Box{};
          return object.name == "questioncard" && page.contains(object.contentBounds().center())
                     ? 1
                     : 0;
        }};
    // nth counts from 0, so slot 1 becomes nth(0).
    return shown.nth(slot - 1);
  }

  // Stops at the choice of how to pay, so that the caller can go on with a card, a video or the
  // free offer.
  void pickCard(int slot) {
    wait(200ms);
    tap(card(slot));
    tap(text("質問する！"));
  }

  // For ordinary cards. A critical one brings up a message that has to be closed before the next
  // turn is announced, so those tests use pickCard and go on by themselves.
  void ask(int slot) {
    pickCard(slot);
    tap(text("カードを使う"));
    settle();
  }

  // The host fills blank ④, while the other three words are fixed. The first confirm comes before
  // any blank is filled and ends in a message to close; the second one submits.
  void answer(const std::string& host) {
    tap(frame("answer_check_ja"));
    wait(300ms);
    screenshot("question_preview");
    tap(frame("answer_ja"));
    wait(300ms);
    screenshot("question_attention");
    tap(text("今すぐ答える"));
    tap(frame("answer_confirm_ja"));
    tap(text("閉じる"));
    for (const auto& [blank, choice] : {std::pair<std::string, std::string>{"①", "氷"},
                                        {"②", "猫舌"},
                                        {"③", "好みノート"},
                                        {"④", host}}) {
      tap(text(blank));
      if (blank == "④") {
        screenshot("question_picker");
      }
      tap(text(choice));
    }
    tap(frame("answer_confirm_ja"));
    wait(5200ms);
    screenshot("question_stamps");
    // Three stamps are due even when the host is wrong, because the other three blanks are right.
    EXPECT_GE(findAll(frame("correct")).size(), 3u);
    for (const DisplayObject* stamp : findAll(frame("correct"))) {
      EXPECT_EQ(stamp->xScale, 1) << "a stamp lands at its own size";
    }
  }

  void collectReward(const std::string& grade) {
    waitFor(text("〜" + grade + "ランク報酬〜"));
    wait(1500ms);
    screenshot("question_result");
    tap(text("OK!"));
    EXPECT_EQ(readToExit(), "complete");
  }

  // Needs an attempt in the record. After a win or a loss the optional is empty and must be
  // checked through record instead.
  const QuestionSave& saved() { return *record(PART).question; }

  /// No clip of a list it lies in cuts any of it off.
  static bool isWhollyShown(const DisplayObject& object) {
    const Box box = object.contentBounds();
    // Climbs through all ancestors, since any of them may clip. If a box reaches down to 40 and a
    // clip ends at 30, the intersection stops at 30, differs from the box, and the object counts
    // as cut.
    for (const Group* group = object.parent(); group; group = group->parent()) {
      if (group->clip && group->worldTransform().applyToBox(*group->clip).intersected(box) != box) {
        return false;
      }
    }
    return true;
  }
};

TEST_F(QuestionPlay, AFirstVisitIsIntroducedAndAQuickAnswerEarnsTheBestGrade) {
  // Calls startAt itself instead of start, which would mark the introduction as read.
  startAt("scene.empty");
  enter(QUESTION_SCENE, PART, true);
  wait(4s);
  screenshot("question_title");
  readUntil([this] { return player().tutorial().isClear("aboutQuestionPart"); });
  wait(500ms);
  screenshot("question_turn");
  wait(3s);
  screenshot("question_screen");
  tap(frame("btn_explanation"));
  wait(200ms);
  screenshot("question_help");
  tapAt(0, 0);
  tap(frame("btn_suspect"));
  wait(300ms);
  screenshot("question_suspects");
  tap(frame("btn_close"));

  answer("テツ");
  const auto isCulpritShown = [this] {
    // Finding the frame is not enough: it has to belong to a spine that is playing the restrained
    // pose.
    return std::ranges::any_of(findAll(frame("nemuri")), [](const DisplayObject* object) {
      const auto* spine = dynamic_cast<const SpineHelper*>(object);
      return spine && spine->currentAnimation() == "尋問_拘束";
    });
  };
  wait(4s);
  screenshot("question_exposure");
  EXPECT_TRUE(isCulpritShown()) << "the culprit stays until the exposure is over";
  waitFor(text("〜Sランク報酬〜"));
  EXPECT_FALSE(isCulpritShown());
  collectReward("S");
  // The first attempt's pay, to compare with the 180 that an S earns after giving up.
  EXPECT_EQ(player().wallet().money(), 900);
  EXPECT_FALSE(record(PART).question);
}

TEST_F(QuestionPlay, AsksAndDrawsCostTurnsAndAreKeptOverARestart) {
  start();
  prepare(10);
  open();
  tap(frame("arrow_switching"));
  ask(1);
  tap(frame("btn_draw_card"));
  tap(text("カードを引く"));
  settle();
  // The drawn card has gone in ahead of the critical one, which is now in slot 2.
  pickCard(2);
  tap(text("カードを使う"));
  wait(400ms);
  EXPECT_FALSE(canTap(frame("btn_draw_card"))) << "the pause before a critical card";
  waitFor(text("核心を突いた"));
  wait(500ms);
  screenshot("question_level_up");
  tap(text("OK"));
  settle();
  const auto hand = [this] {
    std::vector<std::string> questions;
    for (const Card& card : saved().cardsInHand) {
      questions.push_back(card.question);
    }
    return questions;
  };
  const auto handBefore = hand();

  start();
  open();
  EXPECT_EQ(hand(), handBefore);
  // 10 turns less one ask, one draw and the critical ask make 7. The hand went from 6 to 5, back
  // to 6 and to 5 again.
  EXPECT_EQ(saved().turnLeft, 7);
  EXPECT_EQ(saved().level, 2);
  EXPECT_TRUE(sees(text("質問その6")) && sees(text("質問その1")) && sees(text("5枚")));
  tap(frame("btn_draw_card"));
  waitFor(text("これ以上カードを引けません"));
}

TEST_F(QuestionPlay, ALookedAtCardLosesItsBadgeBeforeItIsSavedAsSeen) {
  start();
  prepare(10, 3);
  open();
  const size_t unseen = findAll(frame("icon_new")).size();
  ASSERT_EQ(unseen, 3u);
  // The badges that show at the moment the card is saved as seen.
  std::vector<size_t> atSave;
  // The listener runs while the message is being logged, so it counts the badges at the save
  // itself. A count after the tap would miss a badge that was removed too late.
  const log::Listener listener([&](log::Level, const std::string& message) {
    if (message.find("尋問パートのデータをセーブします") != std::string::npos) {
      atSave.push_back(findAll(frame("icon_new")).size());
    }
  });
  tap(frame("questioncard"));
  // Exactly one save, with two of the three badges left.
  EXPECT_THAT(atSave, testing::ElementsAre(unseen - 1));
  waitFor(text("質問する！"));

  start();
  open();
  EXPECT_EQ(findAll(frame("icon_new")).size(), unseen - 1);
}

TEST_F(QuestionPlay, ARiseAboveTheDeepestCardsLeavesNoCallToDraw) {
  start();
  // The single card in the hand is the critical one, so using it raises the level and empties the
  // hand together.
  prepare(10, 1);
  open();
  pickCard(1);
  tap(text("カードを使う"));
  waitFor(text("核心を突いた"));
  tap(text("OK"));
  settle();
  screenshot("question_deepest");
  EXPECT_EQ(saved().level, 2);
  EXPECT_TRUE(saved().cardsInHand.empty());
  EXPECT_FALSE(sees(text("カードを引く")));
  EXPECT_EQ(logged.count("card"), 1) << "the rise names what raised it";
}

TEST_F(QuestionPlay, TheFifthActionOffersAFreeAskOrTheCriticalCards) {
  start();
  prepare(20, 10);
  open();
  for (int action = 1; action <= 4; ++action) {
    EXPECT_FALSE(sees(frame("chance_ja")));
    // Slot 2 avoids the critical card. Four asks leave 6 of the 10 cards, enough for a second
    // page, and 16 of the 20 turns.
    ask(2);
  }
  pickCard(2);
  waitFor(text("CMを見ずに使う"));
  wait(300ms);
  screenshot("question_lucky");
  tap(frame("btn_close"));
  wait(300ms);
  screenshot("question_balloon");

  tap(frame("arrow_switching"));
  wait(200ms);
  tap(card(1));
  tap(frame("chance_ja"));
  wait(300ms);
  screenshot("question_critical");
  tap(text("CMを見る！"));
  waitFor(frame("effect_kirapachi"));
  wait(300ms);
  EXPECT_FALSE(sees(frame("chance_ja")));
  EXPECT_FALSE(sees(text("質問する！"))) << "the balloon's card is on the other page";
  // The video pays for the critical cards, so the count stays where the four asks left it.
  EXPECT_EQ(saved().turnLeft, 16);
  pressKey("v");
  // The fields are parted by two spaces: 16 turns, attempt 1, an empty field for not answering,
  // level 1 and the list. The empty field makes the gap of four.
  EXPECT_EQ(logged.count("16  1    1  [true]"), 1)
      << "turns, attempt, answering, level and the levels revealed";
}

TEST_F(QuestionPlay, AVideoPaysForTheLuckyAskAndALongSilenceBringsThePrompt) {
  start();
  prepare(20, 10);
  open();
  for (int action = 1; action <= 4; ++action) {
    ask(2);
  }
  pickCard(2);
  tap(text("CMを見る"));
  // Four paid asks and the free one make five used cards, while the turns stay at 16.
  waitUntil([this] { return saved().cardsUsed.size() == 5; }, "the free ask", 20s);
  EXPECT_EQ(saved().turnLeft, 16);

  EXPECT_FALSE(sees(frame("balloon_answer_encourage")));
  waitFor(frame("balloon_answer_encourage"), 180s);
  wait(400ms);
  screenshot("question_prompt");
}

TEST_F(QuestionPlay, AWrongAnswerLeavesTheLastTurnWhereOnlyAVideoDrawsAndThenLoses) {
  start();
  prepare(6);
  open();
  answer("ミミ");
  waitFor(text("ペナルティ"));
  wait(500ms);
  screenshot("question_miss");
  // The penalty takes the turns from 6 straight to 1.
  waitUntil([this] { return saved().turnLeft == 1; }, "the penalty");
  tap(frame("btn_draw_card"));
  tap(text("CMを見る"));
  // Six cards and the one drawn by video. The last turn is not spent on it.
  waitFor(text("7枚"));
  EXPECT_EQ(saved().turnLeft, 1);

  answer("ミミ");
  waitForScene(CHAPTER_SELECT_SCENE.name, 20s);
  EXPECT_FALSE(record(PART).question);
  EXPECT_FALSE(record(PART).isCleared);
}

TEST_F(QuestionPlay, AResumedAnswerEarnsTheGradeOfItsTurns) {
  configure("__isDebug", "true");  // Enter then fills the blanks and confirms.
  start();
  const auto grades = ResultBases::load(game().files, episodeFile("main", "question_results"));
  for (const ResultBase& row : grades.findByPartId(PART)) {
    // A row's limit may lie below 1, but the attempt is planted with at least one turn. The save
    // has to be planted anew for each row, because collecting the reward ends the attempt.
    prepare(std::max(1, row.limitTurns));
    record(PART).question->isAnswerStarted = true;
    open();
    readUntil(text("OK!"));
    collectReward(row.grade);
  }
}

TEST_F(QuestionPlay, EverySuspectOfTheHostBlankShowsInItsPickerWithoutScrolling) {
  // The picker gives no sign that its list scrolls, so the last suspect must not hide below it.
  start();
  for (const auto& [part, suspects] :
       {std::pair<std::string, std::vector<std::string>>{PART, {"テツ", "コハル", "ミミ", "リツ"}},
        {"part_3_question_1", {"シオン", "ミミ", "コハル", "ナギ"}},
        {"part_6_question_1", {"アカリ", "ソウマ", "クロベ", "ホロ"}}}) {
    record(part).question = QuestionSave{.turnLeft = 10, .isAnswerStarted = true};
    enter(QUESTION_SCENE, part);
    tap(text("④"));
    wait(200ms);
    screenshot("question_picker_" + part);
    for (const std::string& suspect : suspects) {
      // The name may stand on the screen more than once, and the last match is taken as the
      // picker's.
      EXPECT_TRUE(isWhollyShown(*findAll(text(suspect)).back())) << part << ": " << suspect;
    }
    // Choosing a name finishes with this picker before the next part is entered.
    tap(text(suspects.front()));
  }
}

TEST_F(QuestionPlay, AnAttemptAfterGivingUpIsPaidLess) {
  start();
  open();
  tap(frame("btn_back"));
  waitFor(text("初回限定"));
  tap(text("ギブアップ"));
  waitForScene(CHAPTER_SELECT_SCENE.name);
  open();
  answer("テツ");
  collectReward("S");
  // Giving up counts as an attempt: the same S grade now pays 180 instead of 900, a fifth.
  EXPECT_EQ(player().wallet().money(), 180);
}

TEST_F(QuestionPlay, TheHelperOpensWithItsOwnLineAndAHideKeepsWhatWasTyped) {
  constexpr const char* OPENING = "まずは質問カードを\n選んで\n質問するんだな！";
  auto& helper = startBlank().add<QuestionHelper>();
  helper.show(player().characters().findByCharaId("ネムリ"));
  EXPECT_FALSE(sees(text(OPENING))) << "it waits, faded out";
  helper.showText();
  // Long enough to begin typing the opening but not to finish it, so the hide falls in the middle.
  wait(450ms);
  helper.hide();
  helper.show(player().characters().findByCharaId("ネムリ"));
  // The finder matches the whole text even while part of it is still untyped, so isAllShown has to
  // tell the two apart.
  const auto* typed = dynamic_cast<const MarkerText*>(&waitFor(text(OPENING)));
  ASSERT_NE(typed, nullptr);
  EXPECT_FALSE(typed->isAllShown());
  wait(20s);
  EXPECT_FALSE(typed->isAllShown()) << "nothing follows until it is asked for a text";
  helper.showText();
  wait(1500ms);
  EXPECT_TRUE(typed->isAllShown()) << "each showing begins with the opening";
  helper.showText();
  wait(200ms);
  EXPECT_FALSE(sees(text(OPENING))) << "a tip follows";
}

TEST_F(QuestionPlay, WithoutAPartItPlaysTheDevelopersQuestioningOverTheFirstCase) {
  start();
  game().gotoScene2(QUESTION_SCENE, {});
  settle();
  screenshot("question_practice");
  EXPECT_TRUE(sees(text("なぜゴウだけが眠ったのか？")));
  // The attempt is saved under the sample part's own id, and no missing data is reported.
  EXPECT_TRUE(record("sample_part_1_judge1").question.has_value());
  EXPECT_FALSE(logged.takeWarning("尋問パートのデータが見つかりません"));
}

TEST_F(QuestionPlay, APartWithoutItsRecordsReturnsToTheListUncleared) {
  start();
  enter(QUESTION_SCENE, "gone");
  waitForScene(CHAPTER_SELECT_SCENE.name);
  // Asking for the record must not turn the failed entry into a cleared part.
  EXPECT_FALSE(record("gone").isCleared);
  EXPECT_TRUE(logged.takeWarning("尋問パートのデータが見つかりません"));
}

}  // namespace
}  // namespace zq
