// The views that no screen opens yet, each played alone.
#include "core/lists.hpp"
#include "model/character.hpp"
#include "model/kizuna_event.hpp"
#include "model/survey/survey_actor.hpp"
#include "model/tutorial.hpp"
#include "scene/survey.hpp"
#include "support/part_play.hpp"
#include "view/line/judgement_animation.hpp"
#include "view/question/answer_sheet.hpp"
#include "view/question/blank_button.hpp"
#include "view/question/check_card_to_use.hpp"
#include "view/question/result.hpp"
#include "view/survey/get_friend_point_popup.hpp"
#include "view/survey/ticket_header.hpp"

namespace zq {
namespace {

// Fixture for views that are shown on a blank screen without a scene around them. The tests pass
// count wherever a view wants a callback and read from calls how often it ran.
struct SpareViews : PartPlay {
  // The character has to be in the game's data, since the result of the search is dereferenced
  // without a check.
  const Character& akari() { return *player().characters().findByCharaId("アカリ"); }

  // The caller owns the actor. References taken from it, such as the question or the cards in
  // hand, last no longer than it does.
  std::unique_ptr<QuestionActor> openQuestioning() {
    return QuestionActor::open(player(), {"main", "part_1_question_1"});
  }

  // Loading goes on in the background after load() returns, so the reference is handed out once
  // the bonds are there.
  const KizunaEvents& loadBonds() {
    const KizunaEvents& events = player().kizunaEvents().load();
    waitUntil([&] { return events.isLoaded(); }, "the bonds");
    return events;
  }

  int calls = 0;
  const Callback<> count = [this] { ++calls; };
};

TEST_F(SpareViews, TheJudgementCutInPlaysOnceAndLeavesNothing) {
  View& root = startBlank();
  root.add<JudgementAnimation>().show(akari(), akari().getMixSkin(), count);
  wait(400ms);
  screenshot("judgement_start");
  wait(900ms);
  screenshot("judgement");
  EXPECT_TRUE(sees(frame("confirm")));
  // About 1.3 s in, the animation is still running and must not have reported its end. By 6.3 s it
  // has called back once and removed its picture.
  EXPECT_EQ(calls, 0);
  wait(5s);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sees(frame("confirm")));
}

TEST_F(SpareViews, TheBondListShowsEachCharacterOnce) {
  auto& popup = startBlank().add<FriendPointPopup>();
  const KizunaEvent& fresh = *loadBonds().findDefaultEventOfChara("アカリ");
  KizunaEvent top = fresh;
  // Giving it exactly the points that the last level asks for reaches that level, so this tests
  // the upper limit of the list.
  top.point = top.levels.back().pointCondition;
  KizunaEvent halfway = fresh;
  halfway.point = 50;
  const auto& cast = player().characters().data;
  // Shown twice on the same popup: rows left over from the first time would make six instead of
  // three.
  for (int showing = 0; showing < 2; ++showing) {
    popup.show({{cast[0], fresh}, {cast[1], halfway}, {cast[2], top}});
    wait(300ms);
    screenshot("bond_list");
    EXPECT_EQ(findAll(text("Lv.")).size(), 3u);
    EXPECT_EQ(findAll(frame("icon_chara1")).size(), 3u);
    EXPECT_TRUE(sees(text(fill("Lv.%d", top.levels.back().level))));
    tap(frame("btn_close"));
    waitUntilGone(text("キズナレベル"));
  }
}

TEST_F(SpareViews, TheTicketBarAndTheFailurePopupCallTheirOwner) {
  View& root = startBlank();
  root.add<TicketHeader>(count).set(3, 12);
  tap(text("購入"));
  screenshot("ticket_header");
  EXPECT_TRUE(sees(text("チケット（有料: 3枚  無料: 12枚）")));
  // Both views share the counter, so it goes to 1 with the bar's button and to 2 with the popup's.
  EXPECT_EQ(calls, 1);

  root.add<AnswerFailurePopup>().show(count);
  wait(300ms);
  screenshot("answer_failure");
  tap(text("質問画面に戻る"));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(sees(text("質問画面に戻る")));
}

TEST_F(SpareViews, TheCardPopupWrapsAroundAndAsksTheCardThatShows) {
  auto& popup = startBlank().add<CheckCardToUse>();
  const auto actor = openQuestioning();
  const std::vector<Card>& hand = actor->cardsInHand();
  std::string asked;
  // The question's text is noted to tell which card was used; the callback's second argument is
  // not needed here.
  const CheckCardToUse::Options options{
      .cards = hand, .onUse = [&](const Card& card, auto) { asked = card.question; }};
  popup.show(*actor, options);
  // The first arrow steps back from the first card, which wraps around to the last of the five.
  tap(frame("arrow_switching").nth(0));
  wait(400ms);
  screenshot("check_card");
  EXPECT_TRUE(sees(text("5 / 5")));
  tap(text("質問する！"));
  tap(text("カードを使う"));
  waitUntilGone(text("カード確認"));
  EXPECT_EQ(asked, hand.back().question);

  // From here on cards can no longer be used. The same button leads to a message to be closed with
  // OK, and the callback is not reached.
  actor->startAnswer();
  popup.show(*actor, options);
  tap(text("質問する！"));
  tap(text("OK"));
  tap(text("戻る"));
  EXPECT_EQ(asked, hand.back().question) << "no asking once the answer has started";
}

TEST_F(SpareViews, TheAnswerSheetToggles) {
  View& root = startBlank();
  auto& sheet = root.add<AnswerSheet>();
  sheet.set(openQuestioning()->blankedQuestion(), {}, {});
  // The sheet starts out hidden after set(), so the first toggle shows it and the second hides it
  // again.
  sheet.toggle();
  screenshot("sheet_toggled");
  EXPECT_TRUE(sees(frame("answer_confirm_ja")));
  sheet.toggle();
  EXPECT_FALSE(sees(frame("answer_confirm_ja")));
}

TEST_F(SpareViews, ASheetWithoutItsListenerStampsToTheEndAndSaysSo) {
  configure("__isDebug", "true");
  View& root = startBlank();
  auto& sheet = root.add<AnswerSheet>();
  // No listener for the end is set, which is the case under test.
  sheet.set(openQuestioning()->blankedQuestion(), {}, {});
  sheet.show();
  // In debug mode a press of enter answers a blank. There are four blanks, so the fifth press goes
  // beyond the last of them.
  for (int press = 0; press < 5; ++press) {
    pressKey("enter");
  }
  wait(7s);
  // Each of the four answers gets its stamp although nobody listens, and the missing listener is
  // reported once instead of breaking the sheet.
  EXPECT_EQ(findAll(frame("correct")).size(), 4u);
  EXPECT_EQ(logged.count("WARNING: onCompleteが設定されていません"), 1);
}

TEST_F(SpareViews, HidingTheSheetKeepsItsBlanksAndStopsItsKeys) {
  configure("__isDebug", "true");
  View& root = startBlank();
  auto& sheet = root.add<AnswerSheet>();
  // Kept in a variable because the question below is a reference into it.
  const auto questioning = openQuestioning();
  const BlankedQuestion& question = questioning->blankedQuestion();
  // Builds a finder for the right answer of a blank. The choices are captured by value, so the
  // lambda holds its own list.
  const auto answer = [choices = question.getChoices()](size_t blank) {
    return text(findIf(choices.at(blank), &BlankAndChoices::Choice::isCorrect)->text);
  };
  sheet.set(question, {}, {});
  sheet.show();
  pressKey("enter");
  EXPECT_TRUE(sees(answer(0)));
  sheet.hide();
  // Sent while the sheet is hidden. Were the key taken, the second blank would be filled when the
  // sheet comes back.
  pressKey("enter");
  sheet.toggle();
  EXPECT_TRUE(sees(answer(0))) << "hiding is no reset";
  EXPECT_FALSE(sees(answer(1))) << "no key reaches a hidden sheet";
}

TEST_F(SpareViews, EveryShippedAnswerFitsItsBlankOnOneRowAtTheSizeOfItsLength) {
  View& root = startBlank();
  auto& sheet = root.add<AnswerSheet>();
  for (const std::string episode : {"main", "after_normal_end"}) {
    for (const BlankedQuestion& question :
         BlankedQuestions::load(game().files, episodeFile(episode, "blanked_questions")).data) {
      sheet.set(question, {}, {});
      sheet.show();
      const auto choices = question.getChoices();
      // Each pass gives all blanks their nth choice, which brings the shipped answers onto the
      // sheet together. at() throws if a blank has fewer choices than the first one.
      for (size_t nth = 0; nth < choices.front().size(); ++nth) {
        for (size_t blank = 0; blank < choices.size(); ++blank) {
          const std::string& answer = choices[blank].at(nth).text;
          SCOPED_TRACE(question.partId + ": " + answer);
          wait(200ms);
          tap(any<BlankButton>("a blank").nth(blank));
          // Before the choice is made, the answer's text is found in the picker; the same search
          // further down finds it on the blank.
          const auto* row = dynamic_cast<const Text*>(&waitFor(text(answer)));
          ASSERT_NE(row, nullptr);
          EXPECT_LE(row->width(), 420.5) << "the picker's row shrinks to fit";
          // Climbs from the row through its parents. It ends at the top layer if the picker lies
          // there, or at null if it hangs anywhere else.
          const DisplayObject* holder = row;
          while (holder && holder != &ui().layers.top) {
            holder = holder->parent();
          }
          EXPECT_TRUE(holder) << "the picker lies above the whole screen";
          tap(text(answer));
          const auto* label = dynamic_cast<const Text*>(&waitFor(text(answer)));
          ASSERT_NE(label, nullptr);
          // Counts characters, not bytes: a kana takes three bytes in UTF-8, so the size of the
          // string would put a four-character answer among the longest.
          const size_t length = decodeUtf8(answer).size();
          // The longer the answer, the smaller the type. With full-width characters, four at 24
          // take 96 and five at 20 take 100, both within the 110 of the blank.
          EXPECT_EQ(label->fontSize(), length >= 10  ? 18
                                       : length >= 5 ? 20
                                       : length == 4 ? 24
                                                     : 30);
          EXPECT_LE(label->width(), 110) << "the answer fits its blank";
          // A second row would double the height, so this catches an answer that fits the width
          // just because it was wrapped.
          EXPECT_DOUBLE_EQ(label->height(), label->fontSize() * Text::LINE_HEIGHT) << "one row";
        }
        wait(1s);
        screenshot(fmt::format("answer_sheet_{}_{}", question.partId, nth + 1));
      }
      sheet.hide();
    }
  }
}

TEST_F(SpareViews, ABondOpensOverTheMapAndGoesBackToItAlsoAfterTheMall) {
  startAt("scene.empty");
  loadBonds();
  // Both tutorials count as done, so that neither comes up over the map or the mall.
  player().tutorial().clear("first_survey");
  player().tutorial().clear("mall");
  record("part_1_survey_1").progressId = 2;
  const PartSceneParams part{.partId = "part_1_survey_1", .episodeId = "main"};
  // The actor is shared through the parameters, so the map that is returned to goes on with the
  // same survey instead of a new one.
  const SurveyParams map{part, std::make_shared<SurveyActor>(player(), part.start())};
  game().gotoScene2(SURVEY_MAP_SCENE, map);
  waitForScene("scene.survey_map");
  // The first round goes straight back. The second passes through the mall, which must not make
  // the bond page forget the map it came from.
  for (const bool isDetour : {false, true}) {
    // The map's parameters go along because the page needs them to open the map again on the way
    // back.
    showCharaDetailPage(game(), game().scope, akari(), map);
    waitForScene("scene.chara_level_detail");
    screenshot("bond_overlay");
    EXPECT_TRUE(sees(text("レベルアップまであと")));
    if (isDetour) {
      tap(frame("btn_gacha_square_ja"));
      waitForScene("scene.club_room.mall");
      tap(frame("btn_back"));
      waitForScene("scene.chara_level_detail");
    }
    tap(frame("btn_back"));
    waitUntilGone(text("レベルアップまであと"));
    waitForScene("scene.survey_map");
  }
}

}  // namespace
}  // namespace zq
