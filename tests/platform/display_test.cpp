// The display layer in a window: pixels, taps, transitions, text and textures.
#include <atomic>
#include <mutex>
#include <tuple>
#include <vector>

#include <SDL2/SDL.h>
#include <sanitizer/lsan_interface.h>

#include "core/text.hpp"
#include "extension/marker_text.hpp"
#include "extension/transition.hpp"
#include "platform/display/image.hpp"
#include "platform/display/window.hpp"
#include "support/stage_fixture.hpp"

namespace zq {
namespace {

// Exercises drawing and touch handling through the fixture's stage, and checks either the pixels a
// window captures or the words that callbacks append to a shared string. Tests that need drawing
// build their views first, then open a Window over the stage and call capture() or present(). The
// rest drive the fixture's clock with wait() and its pointer with click(), then compare the
// string, positions or visibility. Row breaking is checked twice, once through a plain function
// with unit widths and once through laid-out text.
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel LIGHT{255, 255, 255, 255};
constexpr Pixel DARK{0, 0, 0, 255};

// Gives the tests their helpers for pictures and listening rectangles, and the string that
// callbacks write to. The order of the words in it is the order in which the callbacks ran, so one
// comparison checks both what fired and when.
class Display : public StageFixture {
protected:
  /// A square picture of one colour with another in the given part, decoded on a worker as a
  /// picture file is.
  Frame picture(int side, Pixel ground, Box part, Pixel partColor) {
    Bitmap bitmap(side, side, ground);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        bitmap.at(x, y) = part.contains({1.0 * x, 1.0 * y}) ? partColor : ground;
      }
    }
    const Size size{1.0 * side, 1.0 * side};
    // The recipe holds its own copy of the bitmap, because it may run on another thread after this
    // function has returned and the local one is gone.
    return Frame::of(stage.textures().make([bitmap] { return std::optional(bitmap); }, size, ""));
  }

  Rect& listeningRect(Group& parent, std::string label, bool stops) {
    Rect& rect =
        parent.add<Rect>({.x = 100, .y = 100, .width = 50, .height = 50, .color = TRANSPARENT});
    // Label and answer are captured by value, since the listener outlives this call. The returned
    // bool decides whether the tap stops here or goes on to what lies below.
    rect.tapListener = [=, this](const Tap&) {
      heard += label;
      return stops;
    };
    return rect;
  }

  std::string heard;
};

// Keeps the leak exemption to the tests that open a window. The disabler lives as long as the
// fixture, so under the address sanitizer allocations made on this thread during such a test are
// not reported, while tests on Display still have theirs counted.
class DisplayInAWindow : public Display {
#ifdef __SANITIZE_ADDRESS__
  // The OpenGL driver is unloaded without freeing its tables, which would count as our leak.
  __lsan::ScopedDisabler driverLeaks_;
#endif
};

TEST_F(DisplayInAWindow, ClippingNineSliceMaskAndTintAreRightAtThePixel) {
  Group& clipped = root.add<Group>();
  clipped.clip = Box{10, 10, 20, 20};
  // Tint multiplies the child's colour: yellow (1, 1, 0) times (1, 0, 1) leaves red (1, 0, 0), so
  // a red pixel shows that the group's tint reached the child.
  clipped.tint = {1, 0, 1};
  clipped.add<Rect>({.color = {1, 1, 0}});

  // The source is red with a green middle third. Stretched to 300 by 100 from (100, 100), its 30
  // pixel borders keep their size, so green runs from x = 130 to 369 and red holds at 128 and 371.
  auto& panel = root.add<NineSlice>(picture(90, RED, {30, 30, 30, 30}, GREEN), Size{300, 100});
  panel.setAnchor(0, 0);
  panel.moveTo(100, 100);

  auto& masked = root.add<Image>(picture(40, GREEN, {}, GREEN));
  // Both mask colours are opaque, so it is brightness that hides or shows. The 40 wide image is
  // centred on x = 520 and covers 500 to 539; the light half ends at 519, and 520 is already dark.
  masked.applyMask(picture(40, DARK, {0, 0, 20, 40}, LIGHT));
  masked.moveTo(520, 20);

  Bitmap screen = Window(stage, "test", {CONTENT_WIDTH, CONTENT_HEIGHT}).capture();
  // Points sit on both sides of each edge, so a shift by one pixel fails. The clip starts at 10
  // and is 20 long: 10 and 29 are inside, 9 and 30 outside.
  const std::vector<std::tuple<int, int, Pixel>> expected{
      {9, 20, DARK},   {10, 20, RED},    {29, 29, RED},     {29, 30, DARK},    {99, 150, DARK},
      {100, 100, RED}, {128, 150, RED},  {140, 150, GREEN}, {360, 150, GREEN}, {371, 150, RED},
      {399, 199, RED}, {400, 199, DARK}, {519, 20, GREEN},  {520, 20, DARK}};
  for (const auto& [x, y, pixel] : expected) {
    EXPECT_EQ(screen.at(x, y), pixel) << x << ", " << y;
  }
}

TEST_F(DisplayInAWindow, AStillScreenDrawsNoFrames) {
  Text& text = root.add<Text>("静かな夜", Text::Options{.x = 780, .y = 360});
  Window window(stage, "test", {320, 180});
  EXPECT_TRUE(window.present());
  // present() tells whether it drew. Nothing has changed since the first frame, so the second call
  // has nothing to do until the text moves.
  EXPECT_FALSE(window.present());
  text.x += 10;
  EXPECT_TRUE(window.present());
  EXPECT_FALSE(scheduler.wantsFrames());
}

TEST_F(DisplayInAWindow, TheLastCharacterOfAParagraphTakesTheOneBeforeItDown) {
  // Three characters a row, each 40 square: "あいう / えお / かき。", not "えおか / き。".
  root.add<Text>(
      "あいうえおかき。",
      Text::Options{.x = 100, .y = 100, .fontSize = 40, .width = 120, .anchorX = 0, .anchorY = 0});
  Bitmap screen = Window(stage, "test", {CONTENT_WIDTH, CONTENT_HEIGHT}).capture();
  // A cell counts as inked if one of its pixels differs from the black background. Cells are 40
  // wide and 50 high, one character by one row, starting at the text's corner.
  const auto isInked = [&screen](int column, int row) {
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (screen.at(100 + column * 40 + x, 100 + row * 50 + y) != DARK) {
          return true;
        }
      }
    }
    return false;
  };
  // Filling each row would give "あいう / えおか / き。". The empty third cell of the second row shows
  // that か went down, the full stop is then third in the last row, and no fourth row appears.
  EXPECT_TRUE(isInked(1, 1));
  EXPECT_FALSE(isInked(2, 1));
  EXPECT_TRUE(isInked(2, 2));
  EXPECT_FALSE(isInked(0, 3));
}

// Shows through a count of decodings when pictures are made and dropped. The gate is held while
// present() is first called, so the picture cannot be ready and the frame must be refused.
TEST_F(DisplayInAWindow, AFrameWaitsForItsPicturesAndTheRendererGivesBackWhatIsLongUnseen) {
  std::mutex decoderGate;
  std::atomic<int> decoded = 0;
  const auto pictureOf = [&](int side) {
    // Side is copied because pictureOf returns before the recipe runs; the gate and the counter
    // are locals of the test and are shared by reference. The counter is atomic since a worker
    // raises it while the test's thread reads it.
    const auto recipe = [&, side] {
      const std::scoped_lock wait(decoderGate);
      ++decoded;
      return std::optional(Bitmap(side, side, RED));
    };
    return Frame::of(stage.textures().make(recipe, {1.0 * side, 1.0 * side}, ""));
  };
  // What the canvas shows of each is more than what the renderer keeps unseen.
  Image& first = root.add<Image>(pictureOf(1600));
  Image& second = root.add<Image>(pictureOf(1600));
  first.moveTo(CONTENT_CENTER);
  second.moveTo(CONTENT_CENTER);
  second.isVisible = false;
  Window window(stage, "test", {320, 180});
  // Call this with the gate locked by the same thread. It first expects a refusal, then opens the
  // gate and keeps trying to present until the picture is in.
  const auto presentOnceDecoded = [&] {
    EXPECT_FALSE(window.present());
    decoderGate.unlock();
    stage.textures().waitUntil([&] { return window.present(); });
  };

  decoderGate.lock();
  presentOnceDecoded();
  first.isVisible = false;
  second.isVisible = true;
  // The second picture must not have been decoded while it was hidden. Had it been, the gate would
  // come too late and present() would succeed at once.
  decoderGate.lock();
  presentOnceDecoded();
  first.isVisible = true;
  second.isVisible = false;
  decoderGate.lock();
  presentOnceDecoded();
  // One decoding for the first picture, one for the second, and one more for the first, whose
  // pixels were given up while the second was showing.
  EXPECT_EQ(decoded, 3);
}

TEST_F(DisplayInAWindow, TheWindowMapsClicksOntoTheCroppedCanvasAndDropsKeyRepeats) {
  Window window(stage, "test", {640, 360});
  // The window shows the canvas at half size with 140 units cropped at the left, so a click at
  // (100, 50) lands on 100 * 2 + 140 = 340 and 50 * 2 = 100. The target is 4 units wide, so a
  // mapping off by more than 2 misses it.
  root.add<Rect>({.x = 340, .y = 100, .width = 4, .height = 4}).setOnTap([this] {
    heard += "tap ";
  });
  stage.input().keyEvent.connect(scope,
                                 [this](const KeyEvent& key) { heard += key.keyName + " "; });
  window.minimized.connect(scope, [this] { heard += "minimized"; });

  for (SDL_Event event : std::vector<SDL_Event>{
           {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
           {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}},
           {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}},
           {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_BACKSPACE}}},
           {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}}) {
    // SDL copies the event into its queue, so the loop variable may go out of scope before
    // dispatchInput() reads it.
    SDL_PushEvent(&event);
  }
  window.dispatchInput();
  EXPECT_EQ(heard, "tap back minimized");
  // Nothing has been presented yet, so a frame would be due; it is the minimized state that holds
  // it back.
  EXPECT_FALSE(window.present());
}

TEST_F(Display, ACallbackMayRemoveItsOwnViewAndNothingOfItFiresAfterwards) {
  Group& view = root.add<Group>();
  Rect& child = listeningRect(view, "", true);
  const Weak weak(child);
  // Timer and transition are both due at 20ms, after the endFrame() below, while the "late" timer
  // is due at 1ms, before it. Removal has to silence callbacks on either side of the frame's end.
  child.scope().after(20ms, [this] { heard += "timer"; });
  child.animate({.x = 0, .time = 20ms, .onComplete = [this] { heard += "transition"; }});
  // The listener goes on using child after removing its parent, so the object has to live until
  // the callback returns, even though the weak reference is empty once click() is over.
  child.setOnTap([&] {
    view.removeSelf();
    child.scope().after(1ms, [this] { heard += "late"; });
    heard += child.name + "tap";
  });
  click({100, 100});
  EXPECT_FALSE(weak);
  wait(10ms);
  stage.endFrame();
  wait(100ms);
  click({100, 100});
  EXPECT_EQ(heard, "tap");
}

// The cover goes away as the finger lifts, before the tap is worked out. The tap must not then be
// given to the next rectangle at that point, nor to the removed one.
TEST_F(Display, ATouchThatRemovesItsTargetDoesNotTapWhatLayBeneath) {
  listeningRect(root, "beneath", true);
  Rect& cover = listeningRect(root, "cover", true);
  cover.touchListener = [&](const Touch& touch) {
    if (touch.isOver()) {
      cover.removeSelf();
    }
    return true;
  };
  click({100, 100});
  EXPECT_EQ(heard, "");
}

TEST_F(Display, TapsGoTopmostFirstUntilStoppedAndSkipWhatIsHiddenOrClipped) {
  listeningRect(root, "never ", true);
  listeningRect(root, "stopper", true);
  Rect& invisible = listeningRect(root, "invisible ", false);
  invisible.isVisible = false;
  // Being hidden normally takes a view out of hit testing; this flag puts it back in. The listener
  // returns false, so the tap goes on to the stopper. The same flag does not help the child of the
  // faded group below.
  invisible.isHitTestable = true;
  listeningRect(root, "hidden ", true).alpha = 0;
  Group& faded = root.add<Group>();
  listeningRect(faded, "in a faded group ", true).isHitTestable = true;
  faded.alpha = 0;
  Group& clipped = root.add<Group>();
  // The clip ends at 90, so the click at 100 falls outside it, although the child itself covers
  // that point.
  clipped.clip = Box{0, 0, 90, 90};
  listeningRect(clipped, "clipped ", true);
  // The 40 wide picture is centred on 100 and so starts at 80, with its transparent hole from 90
  // to 109. The click at 100 falls through the hole, and the one at 115 meets a red pixel and
  // stops there.
  auto& holed = root.add<Image>(picture(40, RED, {10, 10, 20, 20}, {}));
  holed.moveTo(100, 100);
  holed.hitTestByPixel();
  holed.setOnTap([this] { heard += " pixel"; });

  click({100, 100});
  click({115, 115});
  EXPECT_EQ(heard, "invisible stopper pixel");
}

TEST_F(Display, TransitionsWaitRepeatAndAreCancelledByTag) {
  Rect& rect = root.add<Rect>({});
  rect.animate({.x = 100,
                .time = 100ms,
                .delay = 50ms,
                .repeat = pingPong,
                .iterations = 2,
                .onComplete = [this] { heard += "done"; }});
  Rect& card = root.add<Rect>({});
  loop(card, {.y = 10, .time = 100ms, .tag = "float"});
  wait(100ms);
  // After the 50ms delay rect has run for 50ms of 100 and stands at 50, while card has reached its
  // end at 10.
  EXPECT_EQ((Vec2{rect.x, card.y}), (Vec2{50, 10}));
  wait(70ms);
  // At 170ms, 120 have passed since the delay: one leg out and 20ms of the way back, so 80. The
  // delay is thus not repeated between iterations.
  EXPECT_NEAR(rect.x, 80, 0.001);
  // Called on the root, it reaches a transition of a descendant. Card stops where it is, 70ms into
  // its way back at 10 - 7 = 3, and rect, which does not have the tag, runs on to its end.
  root.cancelTagged("float");
  wait(1s);
  EXPECT_EQ(rect.x, 0);
  EXPECT_NEAR(card.y, 3, 0.001);
  EXPECT_EQ(heard, "done");
}

TEST_F(Display, TextWrapsWithoutSpacesAndNeverStartsARowWithAFullStop) {
  // Gives the number of rows as height over row height. At size 20 and width 60 a row holds three
  // characters.
  const auto rows = [this](const char* text) {
    return root.add<Text>(text, Text::Options{.fontSize = 20, .width = 60}).height() /
           (20 * Text::LINE_HEIGHT);
  };
  EXPECT_EQ(rows("あいうえおか"), 2);
  // The full stop would be fourth and begin the second row, so う goes down with it and a third row
  // is needed.
  EXPECT_EQ(rows("あいう。えお"), 3);
  // Four characters of 20 take 80, twice the greatest width, so the font is halved instead of the
  // text being wrapped.
  EXPECT_EQ(root.add<Text>("あいうえ", Text::Options{.fontSize = 20, .maxWidth = 40}).fontSize(),
            10);
}

TEST(Wrapping, RowsBreakWhereJapaneseAllowsAndTheLastCharacterHasCompany) {
  // Every character one wide, so the width is the number of characters a row.
  const auto wrapped = [](std::u32string_view text, double width) {
    std::u32string joined;
    for (const std::u32string& row : wrapParagraph(text, width, [](char32_t) { return 1.0; })) {
      joined += (joined.empty() ? U"" : U"/") + row;
    }
    return encodeUtf8(joined);
  };
  // In the second case 18 characters would end the row at ょ and leave う。 below. う takes ょ along,
  // but a small ょ may not begin a row, so し comes too. The other cases keep brackets with their
  // text, numbers with their counters and katakana words whole, unless the word is longer than a
  // row, as the sundae is.
  const std::vector<std::tuple<std::u32string_view, double, std::string>> cases = {
      {U"あいうえおかき。", 3, "あいう/えお/かき。"},
      {U"行きづまったらヒントを開いてみましょう。", 18,
       "行きづまったらヒントを開いてみま/しょう。"},
      {U"見つけた証拠は、いつでも読み返せます。", 17, "見つけた証拠は、いつでも読み返せ/ます。"},
      {U"あいう」えお", 3, "あい/う」/えお"},
      {U"あい「うえ", 3, "あい/「うえ"},
      {U"あい？　うえ", 3, "あ/い？　/うえ"},
      {U"ab cdef", 4, "ab /cdef"},
      {U"残り120枚", 4, "残り/120枚"},
      {U"りんごが4つ", 5, "りんごが/4つ"},
      {U"ゲームでアルバイト", 6, "ゲームで/アルバイト"},
      {U"長いカタカナのアイスクリームサンデー", 8, "長いカタカナの/アイスクリームサ/ンデー"},
      {U"全部で３人だ", 4, "全部で/３人だ"},
      {U"部員は四十二人", 6, "部員は/四十二人"},
      {U"あいう", 3, "あいう"},
  };
  for (const auto& [text, width, rows] : cases) {
    EXPECT_EQ(wrapped(text, width), rows) << encodeUtf8(text);
  }
}

TEST_F(Display, TheTypewriterRevealsHighlightsAndCompletesOnce) {
  auto& text = root.add<MarkerText>({.fontSize = 20, .width = 60});
  // Replacing the text before it has finished drops its callback, so "old" is never heard.
  text.setText("古い文", [this] { heard += "old"; });
  text.start();
  text.setText("あ*い*う。え", [this] { heard += "new"; });
  text.start();
  wait(249ms);
  // The asterisks mark the highlight and are not characters, which leaves five at 50ms each:
  // complete at 250ms and not at 249.
  EXPECT_FALSE(text.isAllShown());
  wait(1ms);
  EXPECT_TRUE(text.isAllShown());
  text.showAll();
  EXPECT_EQ(heard, "new");

  const auto& characters = text.children();
  ASSERT_EQ(characters.size(), 5);
  EXPECT_EQ(characters[0]->tint, WHITE);
  EXPECT_EQ(characters[1]->tint, colors::lightBlue);
  EXPECT_EQ(characters[2]->tint, WHITE);

  // A text with nothing to show still completes, and once only, however often showAll() follows.
  text.setText("\n**\n", [this] { heard += "empty"; });
  text.start();
  wait(1s);
  EXPECT_TRUE(text.isAllShown());
  text.showAll();
  text.showAll();
  EXPECT_EQ(heard, "newempty");
}

TEST_F(Display, ATypewriterStartedAgainGivesEachCharacterItsOwnTimeFromTheNewStart) {
  auto& text = root.add<MarkerText>({});
  text.setText("あいうえお", [this] { heard += "done"; });
  const auto shown = [&text] {
    return std::ranges::count_if(text.children(), [](const auto& c) { return c->isVisible; });
  };
  text.start();
  wait(100ms);
  text.cancel();
  wait(1s);
  // Cancelling leaves the two characters already out visible and brings no more.
  EXPECT_EQ(shown(), 2);
  // The third character is the third of the new start, as are the two already out.
  text.start();
  wait(149ms);
  // Counted from the new start the third character is due at 3 * 50 = 150ms, and the fifth at
  // 250ms, where the callback runs.
  EXPECT_EQ(shown(), 2);
  wait(1ms);
  EXPECT_EQ(shown(), 3);
  wait(99ms);
  EXPECT_EQ(heard, "");
  wait(1ms);
  EXPECT_TRUE(text.isAllShown());
  EXPECT_EQ(heard, "done");
}

TEST_F(Display, TheTypewriterBreaksARowWhereACharacterPassesTheMargin) {
  // Rows of a text at size 20, left 0, width 60: each character 20 wide, overlapping its
  // neighbour by one unit, so the fourth ends at 77.
  const auto rows = [this](const char* text, double width, bool keepsPhrases = false) {
    auto& typed = root.add<MarkerText>(
        {.text = text, .fontSize = 20, .width = width, .keepsPhrases = keepsPhrases});
    std::string laidOut;
    double y = 0;
    for (const auto& character : typed.children()) {
      // One slash for each row passed. The step of 24 is the size 20 plus the default margin of 4.
      for (; y < character->y; y += 24) {
        laidOut += "/";
      }
      laidOut += static_cast<const Text&>(*character).text();
    }
    return laidOut;
  };
  // A mark that hangs stays on the row though it passes the margin. At width 10 even the first
  // character passes it, so あ starts one row down, while a lone full stop stays.
  const std::vector<std::tuple<const char*, double, std::string>> cases = {
      {"あいう。え", 60, "あいう。/え"},
      {"あいうえお", 60, "あいう/えお"},
      {"あいう、？!♪えお", 60, "あいう、？!♪/えお"},
      {"あいうぇ", 60, "あいう/ぇ"},
      // Only the seven marks hang: a full-width space goes down like a character.
      {"あいう　え", 60, "あいう/　え"},
      {"あい\nう", 60, "あい/う"},
      {"あい", 10, "/あ/い"},
      {"。", 10, "。"},
  };
  for (const auto& [text, width, laidOut] : cases) {
    EXPECT_EQ(rows(text, width), laidOut) << text;
  }
  // Keeping its phrases, a row breaks at a soft break or after a mark that ends a phrase, and the
  // rest of the phrase comes down with the character that passed the margin.
  const std::vector<std::tuple<const char*, bool, std::string>> phrased = {
      {"あい\u200bうえお", true, "あい/うえお"},
      {"あい\u200bうえお", false, "あいう/えお"},
      {"あ、いうえ", true, "あ、/いうえ"},
      {"あ、」いうえ", true, "あ、」/いうえ"},
      {"あ？　いう", true, "あ？　/いう"},
      {"あいう　え", true, "あいう　/え"},
      {"あ。……い", true, "あ。/……い"},
      {"あい……うえ", true, "あい…/…うえ"},
      {"あ*い*\u200bう\u200bえおか", true, "あいう/えおか"},
      {"あいうえお", true, "あいう/えお"},
  };
  // In "あ。……い" the second … is the one that passes the margin, and the break goes back to just
  // after the full stop. With no such place in the row, as in "あい……うえ", the row breaks at the
  // character itself.
  for (const auto& [text, keepsPhrases, laidOut] : phrased) {
    EXPECT_EQ(rows(text, 60, keepsPhrases), laidOut) << text;
  }
  auto& indented = root.add<MarkerText>(
      {.text = "あいうえ", .left = 100, .top = 10, .fontSize = 20, .width = 60, .lineMargin = 6});
  // The third character stands two steps of 19 from the left, at 100 + 38. The fourth starts a row
  // at 10 + 20 + 6 = 36.
  EXPECT_EQ(indented.children()[2]->position(), (Vec2{138, 10}));
  EXPECT_EQ(indented.children()[3]->position(), (Vec2{100, 36}));
}

TEST_F(Display, UnusableFilesAreDetectedAndTexturesGoWithTheirLastUser) {
  const Path path = dir.path() / "a.png";
  ASSERT_TRUE(Bitmap(4, 2, RED).savePng(path));
  const std::string bytes = *readFile(path);
  EXPECT_FALSE(stage.textures().load(dir.path() / "missing.png"));
  // Losing its last five bytes is enough for the file to be refused, so a partly written picture
  // is not shown.
  EXPECT_FALSE(stage.textures().load(dir.write("cut.png", bytes.substr(0, bytes.size() - 5))));
  // The error has to name the file at fault, whether it exists but cannot be used, as here, or is
  // missing, as in the next case.
  EXPECT_THAT(
      [&] {
        Stage(scheduler, {path, path});
      },
      testing::ThrowsMessage<std::exception>(testing::HasSubstr("a.png")));
  EXPECT_THAT(
      [&] {
        Stage(scheduler, {dir.path() / "missing.ttc", path});
      },
      testing::ThrowsMessage<std::exception>(testing::HasSubstr("missing.ttc")));

  auto texture = stage.textures().load(path);
  EXPECT_EQ(stage.textures().load(path), texture);
  // Loading the same path again shares the texture, so it counts once: 4 * 2 pixels of 4 bytes are
  // 32. When the last holder lets go the count returns to 0, so the store keeps no owning
  // reference of its own.
  EXPECT_EQ(stage.textures().bytesInUse(), 32);
  texture.reset();
  EXPECT_EQ(stage.textures().bytesInUse(), 0);
}

}  // namespace
}  // namespace zq
