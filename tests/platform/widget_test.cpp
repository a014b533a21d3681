// Scroll views, sliders and text fields under a finger.
#include "platform/display/shapes.hpp"
#include "platform/widget/scroll_view.hpp"
#include "platform/widget/slider.hpp"
#include "platform/widget/text_field.hpp"
#include "support/widget_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Puts scroll views, sliders and text fields under simulated touches, wheel turns and keys, and
// checks positions and reported values. The scrolling tests share one view 400 high over a row
// 2000 high that counts its taps, so the content moves between 0 and -1600. A drag leaves the
// finger down until release() is called, and wait() then lets coasting or springing back run its
// course. The widget tests add a fresh slider or field to the root and listen to what it reports.
class Scrolling : public WidgetFixture {
protected:
  Scrolling() {
    row.setOnTap([this] { ++taps; });
    view.limitReached.connect(scope, [this](ScrollView::Edge edge) { limits.push_back(edge); });
  }

  double position() const { return view.getContentPosition().y; }

  ScrollView& view = root.add<ScrollView>(
      {.x = 200, .y = 200, .width = 400, .height = 400, .horizontalScrollDisabled = true});
  Rect& row = view.content().add<Rect>({.x = 200, .y = 1000, .width = 400, .height = 2000});
  int taps = 0;
  std::vector<ScrollView::Edge> limits;
};

TEST_F(Scrolling, AShortMoveTapsAndALongerOneScrollsInstead) {
  drag({100, 300}, {100, 290});
  input.release({100, 290});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(position(), 0);

  drag({100, 300}, {100, 285}, 15);
  // The pause lets the finger come to rest, so that the release does not start a fling.
  wait(200ms);
  input.release({100, 285});
  wait(1s);
  EXPECT_EQ(taps, 1);
  // In steps of one unit, the first 11 go to telling the drag from a tap and the last 4 scroll.
  EXPECT_NEAR(position(), -4, 0.01);
}

TEST_F(Scrolling, ACaptionOverAButtonInTheListLeavesTheTouchToTheButton) {
  Rect& button = view.content().add<Rect>({.x = 100, .y = 100, .width = 120, .height = 60});
  std::vector<Touch::Phase> heard;
  button.touchListener = [&](const Touch& touch) {
    heard.push_back(touch.phase);
    return true;
  };
  // Drawn over the button without being its child, as a row's caption is.
  view.content().add<Rect>({.x = 100, .y = 100, .width = 80, .height = 30});
  tap({100, 100});
  // The caption has no listener, so the touch goes on to the button beneath, and the scroll view
  // does not take it away before it ends.
  EXPECT_THAT(heard, ElementsAre(Touch::Phase::began, Touch::Phase::ended));
}

TEST_F(Scrolling, AFlingCoastsAndAFingerStopsItWithoutTapping) {
  drag({100, 350}, {100, 150});
  input.release({100, 150});
  wait(200ms);
  const double caught = position();
  // The finger moved 200, so the rest of the way was coasting.
  EXPECT_LT(caught, -300);
  tap({100, 100});
  wait(2s);
  EXPECT_EQ(position(), caught);
  // The touch that catches a moving list is spent on stopping it and does not count as a tap on
  // the row.
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(scheduler.wantsFrames());
}

TEST_F(Scrolling, PullingPastAnEndIsAnnouncedOnceAndSpringsBack) {
  drag({100, 50}, {100, 350});
  // The finger went 300 past the top, but the content follows with resistance and moves less than
  // half as far.
  EXPECT_THAT(position(), testing::AllOf(testing::Gt(50), testing::Lt(150)));
  input.release({100, 350});
  wait(2s);
  EXPECT_EQ(position(), 0);

  for (int turn = 0; turn < 2; ++turn) {
    input.turnWheel({{100, 100}, {0, 10}});
  }
  wait(1s);
  // Two turns of the wheel stop exactly at the bottom, 400 - 2000, and the bottom is reported
  // once.
  EXPECT_EQ(position(), -1600);
  EXPECT_THAT(limits, ElementsAre(ScrollView::Edge::top, ScrollView::Edge::bottom));
}

TEST_F(Scrolling, ALockedViewMovesOnlyByCodeWhichMayPassTheEnd) {
  view.setIsLocked(true);
  bool isDone = false;
  // The target lies 300 beyond the bottom at -1600. Neither drag nor wheel may stop the movement
  // or change where it ends.
  view.scrollToPosition({0, -1900}, 400ms, [&] { isDone = true; });
  drag({100, 350}, {100, 150});
  input.release({100, 150});
  input.turnWheel({{100, 100}, {0, -1}});
  wait(1s);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(position(), -1900);
}

TEST_F(Scrolling, ADragAcrossAnInnerListScrollsTheOuterOneAtItsScale) {
  view.setScale(0.5);
  view.content().add<ScrollView>(
      {.x = 200, .y = 200, .width = 400, .height = 400, .verticalScrollDisabled = true});
  drag({200, 280}, {200, 180}, 5);
  // The inner list scrolls sideways only and leaves the drag to the outer one. The first of five
  // steps of 20 starts the scroll, and the other 80 count double at half scale: 160.
  EXPECT_NEAR(position(), -160, 0.01);
}

using Widgets = WidgetFixture;

TEST_F(Widgets, ASliderFollowsTheFingerBeyondItsEndsAndReportsOneRelease) {
  std::vector<int> changes;
  std::vector<int> releases;
  root.add<Slider>({.strip = {.size = {250, 50}},
                    .x = 200,
                    .y = 100,
                    .width = 250,
                    .onChange = [&](int value) { changes.push_back(value); },
                    .onRelease = [&](int value) { releases.push_back(value); }});
  drag({150, 100}, {450, 300}, 3);
  input.release({450, 300});
  // The values fit a travel from x = 100 to 300: 150 gives 25 and 250 gives 75. Beyond the end it
  // stays at 100, and press, three moves and release each report.
  EXPECT_THAT(changes, ElementsAre(25, 75, 100, 100, 100));
  EXPECT_THAT(releases, ElementsAre(100));
}

TEST_F(Widgets, AFieldEditsAtTheCaretAndKeepsItsKeysFromTheGame) {
  TextField& field = root.add<TextField>({.x = 200, .y = 100, .text = "星空"});
  std::vector<std::string> heard;
  field.submitted.connect(scope, [&](const std::string& text) { heard.push_back(text); });
  input.keyEvent.connect(scope, [&](const KeyEvent& key) {
    if (key.isDown) {
      heard.push_back(key.keyName);
    }
  });

  // The tap gives the field its keys, and "left" then puts the caret between the two characters.
  tap({300, 100});
  press("left");
  input.sendComposition("み");
  // While a composition is open, enter belongs to it and submits nothing.
  press("enter");
  input.sendText("見る\n");
  // Back removes る before the caret and delete 空 after it, which leaves 星見. Enter submits that and
  // lets go of the keys, so the last back reaches the game.
  press("back");
  press("delete");
  press("enter");
  press("back");
  EXPECT_THAT(heard, ElementsAre("星見", "back"));
}

TEST_F(Widgets, ANumericFieldTakesDigitsFromTheKeyboardOrItsPadAndLetsGoOfThem) {
  TextField& field = root.add<TextField>(
      {.x = 200, .y = 100, .accepts = TextField::Accepts::digits, .maxLength = 3});
  field.focus();
  input.sendText("a１-234");
  // The full-width digit is taken as 1, the letter and the dash are dropped, and the 4 no longer
  // fits.
  EXPECT_EQ(field.text(), "123");
  for (const char* key : {"←", "←", "9", "8", "7"}) {
    tapText(key);
  }
  // With the caret after the 1, the 9 and the 8 take the places of 2 and 3, and the 7 finds no
  // room.
  EXPECT_EQ(field.text(), "198");
  tap({100, 600});  // The pad's tray, between no keys.
  EXPECT_TRUE(input.textInputClient());
  tapText("完了");
  EXPECT_FALSE(input.textInputClient());
  EXPECT_FALSE(findText("0"));

  field.focus();
  tap({900, 300});
  EXPECT_FALSE(input.textInputClient());
  EXPECT_FALSE(findText("0"));
  field.focus();
  // Hiding the field, like a tap elsewhere, must give the keyboard back.
  field.isVisible = false;
  wait(1s);
  EXPECT_FALSE(input.textInputClient());
}

TEST_F(Widgets, AFieldTakesOnlyWhatItsKindHoldsAndWhatItsFontCanDraw) {
  const struct {
    TextField::Accepts accepts;
    std::string kept;
    bool hasPad;
  } kinds[]{
      {TextField::Accepts::any, "Ａb_１ ザル-%s", false},
      {TextField::Accepts::digits, "1", true},
      {TextField::Accepts::word, "Ab_1s", false},
  };
  for (const auto& [accepts, kept, hasPad] : kinds) {
    SCOPED_TRACE(kept);
    TextField& field = root.add<TextField>({.accepts = accepts});
    field.focus();
    // The composition is never committed as such; the text sent next takes its place.
    input.sendComposition("😀");
    input.sendText("Ａb_１ 😀ザル-%s\t");
    // The plain field keeps full-width characters as typed, while the other two turn them into
    // ordinary ones. The emoji and the tab are dropped by each kind.
    EXPECT_EQ(field.text(), kept);
    EXPECT_EQ(findText("完了") != nullptr, hasPad);
    field.removeSelf();
    EXPECT_FALSE(findText("完了")) << "the pad goes with its field";
  }
}

}  // namespace
}  // namespace zq
