// The dialogue: characters, skipping, effects, cards and hiding in the middle.
#include "view/line.hpp"

#include "model/character.hpp"
#include "support/driver.hpp"
#include "support/model_fixture.hpp"
#include "util/audio_manager.hpp"
#include "util/device.hpp"
#include "util/spine_helper.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/line_small.hpp"
#include "view/story_image.hpp"

namespace zq {
namespace {

// These constants are complete page objects, so a test can play one alone or join more pages to it
// with a comma.
constexpr const char* COMET = R"({"fullScreenAnimations": {
  "bg2Dir": "spine_data/story", "bg2Skeleton": "night", "bg2Animations": ["loop"],
  "fgDir": "spine_data/story", "fgSkeleton": "comet", "fgAnimations": ["play"]}})";
constexpr const char* PURIFICATION = R"({"jokaCharaId": "テツ"})";
constexpr const char* CARDS = R"({"drawCardParam": {"result": "羊"}})";

// The view is built with the fixture and gets the characters before any line is set. Each line
// reports its end through one counter, which lets a test tell "not yet", "once" and "twice" apart.
class LinePlay : public Play {
protected:
  LinePlay() { view.set({.characters = &player().characters()}); }

  // Hides the view before replacing the line, so whatever the last one was still running ends
  // first. The line is a member and therefore outlives this call.
  void play(const std::string& pages) {
    view.hide();
    line = Line::read(readJson(R"({"pages": [)" + pages + "]}"));
    view.show();
    view.setLine(line, [this] { ++completions; });
  }

  /// Shows the rest of the text, then turns the page.
  void turnPage() {
    // Taps are ignored while a character fades in, and this wait lets the fade finish.
    wait(200ms);
    tapAt(0, 0);
    tapAt(0, 0);
  }

  // Reads the red channel alone as the brightness: 1 for a lit character, 0.3 for a dimmed one.
  double brightnessOf(const std::string& skeleton) { return waitFor(frame(skeleton)).tint.r; }

  LineView& view = startBlank().add<LineView>({});
  Line line;
  int completions = 0;
};

TEST_F(LinePlay, CharactersComeAndGoAndOnlyTheSpeakerAndTheCulpritStayLit) {
  play(
      R"({"bg": "bedroom.jpg", "bgm": "mystery.mp3", "talkCharaId": "アカリ", "centerCharaId": "アカリ",
           "text": "七十七年に一度だけ、十月の終わりに帰ってくる星がある。\n*ザルメノア彗星*。\nわたしたちは、それを見に来た。"},
          {"talkCharaId": "ソウマ", "leftCharaId": "アカリ", "rightCharaId": "ソウマ", "text": "二人目の台詞です。"},
          {"name": "？？？", "leftCharaId": "ゴウ", "centerCharaId": "ネムリ", "rightCharaId": "ソウマ",
           "bgm": "なし", "text": "三人目の台詞です。"})");
  EXPECT_EQ(ui().bgm.currentAudioSource(), "audio/bgm/mystery.mp3");
  // Both taps fall within the fade-in and must be dropped. If they counted, the first would
  // complete the text and the second would leave the page.
  tapAt(0, 0);
  tapAt(0, 0);
  EXPECT_TRUE(sees(text("灯野アカリ"))) << "no page turns while somebody fades in";
  wait(200ms);
  screenshot("line_one");
  pressKey("enter");
  wait(1s);
  // アカリ moves from the centre to the left here. Once the change is over, a single figure of her
  // may remain.
  EXPECT_EQ(findAll(frame("akari")).size(), 1);
  EXPECT_EQ(brightnessOf("akari"), 0.3);
  EXPECT_EQ(brightnessOf("souma"), 1);
  screenshot("line_two");

  pressKey("enter");
  wait(1s);
  EXPECT_FALSE(sees(frame("akari")));
  EXPECT_EQ(brightnessOf("souma"), 0.3);
  EXPECT_EQ(brightnessOf("nemuri"), 1);
  // The third page names no background, so the one set by the first page stays. Music differs: the
  // page asks for なし, which empties the current source.
  EXPECT_TRUE(sees(frame("bedroom")));
  EXPECT_EQ(ui().bgm.currentAudioSource(), "");
  screenshot("line_three");

  tap(frame("btn_log"));
  EXPECT_TRUE(sees(text("「二人目の台詞です。」")));
  drag(onScreen({0, -200}), onScreen({0, 100}));
  wait(1s);
  screenshot("line_log");
  tap(frame("btn_close"));
  // Four taps on the last page must still report the end just once.
  turnPage();
  turnPage();
  EXPECT_EQ(completions, 1);
}

TEST_F(LinePlay, TheLogRunsAPageTogetherAndBreaksItsRowsOnlyWhereAPhraseEnds) {
  // The page broke its rows after まで; a break by the log's width alone would cut 眠 / そうな,
  // and after ？ a row would open with the space.
  play(R"({"text": "ハロウィン用のカボチャ。コハルちゃんが彫ると、おばけまで\n眠そうな顔になる。"},
          {"text": "えっ、パーティー用にわたしが先に送っておいた金平糖ですか？　楽しみにしてたのに……。"})");
  // The log also holds the page now on show, so a single turn is enough to have both texts in it.
  turnPage();
  tap(frame("btn_log"));
  // Rebuilds the rows from the single characters: a new y starts a new row, so heights 0, 0, 30
  // give two rows. Starting at -1e9 makes the first character open a row, without which
  // rows.back() would be called on an empty vector. It relies on the text being a group whose
  // children are all Text.
  const auto rowsOf = [this](const std::string& shown) {
    std::vector<std::string> rows;
    double y = -1e9;
    for (const auto& character : static_cast<Group&>(waitFor(text(shown))).children()) {
      if (character->y != std::exchange(y, character->y)) {
        rows.emplace_back();
      }
      rows.back() += static_cast<const Text&>(*character).text();
    }
    return rows;
  };
  EXPECT_THAT(
      rowsOf("「ハロウィン用のカボチャ。コハルちゃんが彫ると、おばけまで眠そうな顔になる。」"),
      testing::ElementsAre("「ハロウィン用のカボチャ。コハルちゃんが彫ると、おばけまで",
                           "眠そうな顔になる。」"));
  EXPECT_THAT(
      rowsOf(
          "「えっ、パーティー用にわたしが先に送っておいた金平糖ですか？　楽しみにしてたのに……。」"),
      testing::ElementsAre("「えっ、パーティー用にわたしが先に送っておいた金平糖ですか？　",
                           "楽しみにしてたのに……。」"));
  screenshot("line_log_phrases");
}

TEST_F(LinePlay, SkippingNeedsAVisibleButtonAndWaitsForEveryBlocker) {
  play(
      R"({"text": "一ページ目"}, {"text": "絵を見る", "popups": ["riddle.png", "latch.png"], "isShake": true},
          {"text": "暗転のあと", "isBlackFade": true, "isMabataki": true, "bg": "bedroom.jpg"}, {"text": "読まれない"})");
  // Escape stands for the skip button, so it must do nothing while that button is invisible. A
  // skip here would end the line, which the later check for zero completions would reveal.
  view.skipButton.isVisible = false;
  pressKey("escape");
  view.skipButton.isVisible = true;
  turnPage();
  wait(1100ms);
  // The button is visible again, but now the pictures are blocking. The second picture still
  // follows the first, and the line is not skipped.
  pressKey("escape");
  EXPECT_TRUE(sees(frame("riddle")));
  screenshot("line_image");
  wait(1200ms);
  EXPECT_TRUE(sees(frame("latch")) && !sees(frame("riddle")));
  EXPECT_EQ(completions, 0);

  pressKey("enter");
  wait(900ms);
  EXPECT_FALSE(sees(text("暗転のあと")));
  wait(500ms);
  // Input stays off through the black fade and then the blink. The next page may only be skipped
  // once both are over, hence the wait on the view's own state and not on a fixed time.
  EXPECT_FALSE(view.isInputEnabled());
  wait(500ms);
  screenshot("line_blink");
  waitUntil([this] { return view.isInputEnabled(); }, "the blink");
  tap(frame("btn_skip"));
  // The line has already ended, so this second skip must not call the completion again.
  pressKey("escape");
  EXPECT_EQ(completions, 1);
}

TEST_F(LinePlay, AnEffectTurnsThePageByItselfAndHoldsAdsBackMeanwhile) {
  for (const auto& [name, effect] : {std::pair{"comet", COMET}, {"purification", PURIFICATION}}) {
    // Nothing is tapped in this loop: the effect page has to turn by itself. Ads are held back
    // while it runs and must be free again by the time the next page's text is seen.
    play(effect + std::string(R"(, {"text": "つづき"})"));
    wait(1800ms);
    EXPECT_TRUE(ui().ads.isBlocked());
    screenshot(zq::fill("line_%s", name));
    waitFor(text("つづき"));
    EXPECT_FALSE(ui().ads.isBlocked());
  }
}

TEST_F(LinePlay, AnEffectStartsBeforeThePicturesAndTheBlinkOfItsPage) {
  play(
      R"({"text": "一", "fullScreenAnimations": {"fgDir": "spine_data/story", "fgSkeleton": "comet",
           "fgAnimations": ["play"]}, "popups": ["riddle.png"], "isMabataki": true}, {"text": "二"})");
  wait(300ms);
  tapAt(0, 0);
  tapAt(0, 0);
  // Comparing the whole message checks the order of the blockers as well as their presence, with
  // the full screen effect ahead of the pictures and the blink.
  EXPECT_TRUE(
      logged.contains("入力制限中です  [full_screen_animation,story_image,mabataki_animation]"));
}

TEST_F(LinePlay, ACardCanBeDrawnOnlyOnceAllAreDealt) {
  play(CARDS);
  wait(1s);
  // This tap comes while the cards are still being dealt and must draw nothing. All ten backs are
  // there a second later, and only the second tap draws.
  tap(frame("card_back").nth(0));
  wait(1s);
  EXPECT_EQ(findAll(frame("card_back")).size(), 10);
  screenshot("line_cards");
  tap(frame("card_back").nth(0));
  waitFor(text("閉じる"));
  wait(300ms);
  screenshot("line_card_drawn");
  tap(text("閉じる"));
  wait(300ms);
  EXPECT_EQ(completions, 1);
}

TEST_F(LinePlay, HidingInTheMiddleOfAnythingLeavesNothingRunning) {
  // Each page starts something different and is hidden 100 ms into it. Ads must be released at
  // once, and two seconds later the scheduler must want no more frames, so no timer or animation
  // is left behind. The next play hides the view again, which has to be harmless.
  for (
      const char* page :
      {COMET, PURIFICATION, CARDS, R"({"isMabataki": true})",
       R"({"isBlackFade": true, "leftCharaId": "ゴウ"})",
       R"({"popups": ["riddle.png", "latch.png"]})",
       R"({"leftCharaId": "ゴウ", "animations": {"bgDir": "spine_data/story", "bgSkeleton": "snow", "bgAnimations": ["loop"]}})"}) {
    play(page);
    wait(100ms);
    view.hide();
    EXPECT_FALSE(ui().ads.isBlocked()) << page;
    wait(2s);
    EXPECT_FALSE(device().scheduler.wantsFrames()) << page;
  }
  // Counts over all the pages above: a line that was hidden never reports an end.
  EXPECT_EQ(completions, 0);
}

TEST_F(LinePlay, AnEffectWhoseAnimationIsMissingDoesNotBlockTheLine) {
  play(R"({"leftCharaId": "ゴウ", "fullScreenAnimations": {
            "bgDir": "spine_data/story", "bgSkeleton": "gone", "bgAnimations": ["play"],
            "fgDir": "spine_data/story", "fgSkeleton": "comet", "fgAnimations": ["gone"]}},
          {"leftCharaId": "nobody", "text": "つづき"})");
  // One pair of taps is enough to finish two pages, so neither the missing skeleton nor the
  // missing animation holds the first page. The unknown character on the second does not stop the
  // line either.
  turnPage();
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(
      logged.takeWarnings({"アニメのファイル", "未定義のアニメーション", "指定されたキャラ"}),
      testing::IsEmpty());
}

TEST_F(Play, AHiddenStoryImageShowStillEndsAndATransparentOneIsLeftAlone) {
  StoryImage& images = startBlank().add<StoryImage>(StoryImage::Options{});
  int shown = 0;
  int hidden = 0;
  images.show({"riddle.png", "latch.png"}, [&] { ++shown; });
  wait(300ms);
  images.hide([&] { ++hidden; });
  // The fade lasts 200 ms: at 199 ms the callback has not run, and one more millisecond completes
  // it.
  wait(199ms);
  EXPECT_EQ(hidden, 0) << "the popup fades out first";
  wait(1ms);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(images.alpha, 0);
  wait(1700ms);
  EXPECT_EQ(shown, 1) << "a show runs to its end, seen or not";

  // The popup is already transparent, so this hide does nothing and its callback does not run: the
  // count stays at one. Code that needs the callback cannot count on it here.
  images.hide([&] { ++hidden; });
  wait(300ms);
  EXPECT_EQ(hidden, 1);
}

// Unlike the full dialogue's fixture, this one sets a new line straight over the old one, with no
// hiding in between.
class SmallLinePlay : public Play {
protected:
  void play(const std::string& pages) {
    line = Line::read(readJson(R"({"pages": [)" + pages + "]}"));
    view.setLine(line, [this] { ++completions; });
  }
  // Two seconds let the page's text finish, so that the tap moves on instead of only completing
  // the text.
  void readOn() {
    wait(2s);
    tapAt(0, 0);
  }

  SmallLineView& view = startBlank().add<SmallLineView>(player().characters());
  Line line;
  int completions = 0;
};

TEST_F(SmallLinePlay, OneCharacterFollowsTheCentreAndTheLineEndsOnceItsTextIsRead) {
  play(R"({"centerCharaId": "アカリ", "centerSkin": "ない組み合わせ", "bgm": "mystery.mp3",
           "centerAnimation": "笑顔", "text": "ちょっと休けいしよう。"},
          {"centerCharaId": "アカリ", "centerSkin": "私服", "text": "続きは後で。"},
          {"centerCharaId": "ソウマ", "text": "交代だ。"},
          {"bgm": "なし", "text": "だれもいない。"})");
  tapAt(0, 0);
  pressKey("enter");
  wait(2s);
  EXPECT_FALSE(sees(text("続きは後で。")));
  EXPECT_EQ(ui().bgm.currentAudioSource(), "audio/bgm/mystery.mp3");
  // The address is kept to prove that the next page reuses the same figure and does not build a
  // new one.
  const DisplayObject* akari = &waitFor(frame("akari"));

  readOn();
  waitFor(text("続きは後で。"));
  EXPECT_EQ(&waitFor(frame("akari")), akari);
  const auto* spine = dynamic_cast<const SpineHelper*>(akari);
  ASSERT_NE(spine, nullptr);
  // The second page names no animation, so the one from the first page goes on, even though the
  // skin is given anew.
  EXPECT_EQ(spine->currentAnimation(), "笑顔");
  EXPECT_EQ(spine->skeleton.skinName(), "hair_basic-body_basic-accessory_basic");
  readOn();
  waitFor(frame("souma"));
  EXPECT_FALSE(sees(frame("akari")));
  readOn();
  waitFor(text("だれもいない。"));
  EXPECT_FALSE(sees(frame("souma")));
  EXPECT_EQ(ui().bgm.currentAudioSource(), "");
  EXPECT_EQ(completions, 0);

  readOn();
  // The last page ended with the read before this one. Its callback is used up by now, so this tap
  // leaves only a log message and the count stays at one.
  readOn();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(logged.contains("line.onComplete が nil です"));

  play(R"({"text": "すぐ終わる。"}, {"text": "まだある。"})");
  // Escape ends the whole line at once, with its second page unread, and still reports completion.
  pressKey("escape");
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace zq
