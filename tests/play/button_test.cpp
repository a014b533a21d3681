// Buttons under a finger: locking, modals that come up and lists that take a drag.
#include "view/button.hpp"

#include "support/driver.hpp"
#include "util/audio_manager.hpp"
#include "util/image_sheet.hpp"
#include "util/positionize.hpp"
#include "view/bg_text.hpp"
#include "view/modal.hpp"
#include "view/number_image.hpp"
#include "view/widget/table_view.hpp"

namespace zq {
namespace {

// GoogleTest builds a new fixture for every test, so taps starts at 0 and screen is already an
// empty scene when a body begins.
class ButtonPlay : public Play {
protected:
  View& screen = startBlank();
  int taps = 0;
  Callback<Button&> count = [this] { ++taps; };
};

TEST_F(ButtonPlay, LocksAfterATapAndIgnoresReleasesOutsideOrWhileDisabled) {
  int sounds = 0;
  ui().se.played.connect(screen.scope(), [&] { ++sounds; });
  Button& button =
      screen.addButton("3x3_btn_ok_pink.png", {.scale = 0.8, .label = "押す", .onTap = count});
  device().stage.input().press(CONTENT_CENTER);
  wait(50ms);
  // While held the button is a tenth larger than its own scale: 0.8 * 1.1 = 0.88.
  EXPECT_NEAR(button.xScale, 0.88, 0.001);
  device().stage.input().release(CONTENT_CENTER);
  // The release counts as the first tap and starts a lock of 300 ms. A tap at 299 ms is swallowed,
  // so taps stays 1; one millisecond later the next tap counts.
  wait(299ms);
  tapAt(0, 0);
  EXPECT_EQ(taps, 1);
  wait(1ms);
  tapAt(0, 0);
  EXPECT_EQ(taps, 2);

  // The lock left by the second tap has to run out first, or it alone could explain why the drag
  // below fires nothing.
  wait(300ms);
  // Released a button's width away: outside it, at any shape of window.
  drag({0, 0}, onScreen({laidOut(button).width, 0}));
  button.setEnabled(false);
  tapAt(0, 0);
  wait(100ms);
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(button.xScale, 0.8);
}

TEST_F(ButtonPlay, DoesNotFireFromUnderAModalThatCameUpWhileItWasHeld) {
  screen.addButton("3x3_btn_ok_pink.png", {.onTap = count});
  device().stage.input().press(CONTENT_CENTER);
  ui().modal.showNotice(screen.scope(), "お知らせ");
  device().stage.input().release(CONTENT_CENTER);
  EXPECT_EQ(taps, 0);
}

TEST_F(ButtonPlay, HandsADragOfMoreThanTenUnitsToItsList) {
  auto& list = screen.add<TableView>({.width = 400, .height = 200});
  Row& row = list.insertRow(1000);
  // With an invalidTime of zero no lock follows a tap, so a tap missing after the second drag can
  // only come from the drag's length.
  row.addButton("3x3_btn_cancel.png",
                {.x = row.centerX, .y = 100, .invalidTime = 0ms, .onTap = count});
  // The finger's leeway is measured on the screen, as the drags are, whatever the layout's scale.
  drag({0, 0}, {0, -10});
  EXPECT_EQ(taps, 1);
  drag({0, 0}, {0, -11});
  EXPECT_EQ(taps, 1);
  drag({0, 0}, {0, -80});
  EXPECT_LT(list.getContentPosition().y, -50);
}

TEST_F(ButtonPlay, WhatIsMissingIsNamedAndTheScreenStillWorks) {
  screen.addFrame(atlas::COMMON, "no_such_frame");
  screen.addFrame("image/none/none.png", "a");
  // An image that isn't found still gets a box, 1 by 1 and centred on its origin, so it runs from
  // -0.5 to 0.5 on both axes.
  const DisplayObject& standIn = screen.addPositionedImage("image/ui/common", "nowhere.png");
  EXPECT_EQ(standIn.bounds(), (Box{-0.5, -0.5, 1, 1}));
  screen.addPositionedButton(atlas::COMMON, "btn_close", {.onTap = count});
  // An entry is found by its very name; a frame is placed by its name with ".png".
  const auto help = ui().positions.getPosition("image/ui/common", "btn_help.png");
  ASSERT_TRUE(help);
  EXPECT_EQ((Box{help->x, help->y, help->w, help->h}), (Box{500, -324, 58, 58}));
  EXPECT_FALSE(ui().positions.getPosition("image/ui/common", "btn_help"));
  EXPECT_EQ(screen.addPositioned(atlas::COMMON, "btn_help").position(), (Vec2{500, -324}));
  for (const char* name :
       {"no_such_frame", "image/none/none", "画像の座標が見つかりません  nowhere.png"}) {
    EXPECT_TRUE(logged.takeWarning(name)) << name;
  }
  tap(frame("btn_close"));
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonPlay, AnImageIsCutOnceAndComesBackAsItWasFirstCut) {
  ImageSheet& sheets = ui().sheets;
  const std::string plate = "image/ui/frames/3x3_bg1.png";
  const Frame first = sheets.get90x90(plate);
  EXPECT_EQ(first.size, (Size{90, 90}));
  EXPECT_EQ(sheets.get90x90(plate).texture, first.texture);

  // The order of the calls decides the result. The common image is first loaded as an atlas, so
  // get90x90 hands back the same texture uncut; the plate was first cut by get90x90, so it has no
  // named frames to give.
  const Frame help = sheets.getFrame(atlas::COMMON, "btn_help.png");
  const Frame atlas = sheets.get90x90(atlas::COMMON);
  EXPECT_EQ(atlas.texture, help.texture);
  EXPECT_NE(atlas.size, (Size{90, 90})) << "an atlas stays an atlas";
  EXPECT_FALSE(sheets.hasFrame(plate, "3x3_bg1")) << "a nine-slice names no frames";
  EXPECT_FALSE(sheets.getFrame(plate, "3x3_bg1"));
  EXPECT_TRUE(logged.takeWarning("フレームが見つかりません"));
}

TEST_F(ButtonPlay, DigitRowsAreCentredAndPlatesKeepTheirFirstSize) {
  auto& number = screen.add<NumberImage>({.number = -105, .diffX = 4, .prefix = "simple"});
  EXPECT_EQ(findAll(frame("simple_0")).size(), 1);
  EXPECT_NEAR(number.bounds().center().x, 0, 0.001);

  auto& plate = screen.add<BgText>("あいうえ", Text::Options{.y = 100, .fontSize = 30});
  plate.setText("あ");
  // The width stays that of the first four characters at size 30 plus 60, which makes 180.
  // Measured again for the one character left it would be 90.
  EXPECT_EQ(plate.width(), 4 * 30 + 30 + 30);
}

using BackButtonPlay = Play;

TEST_F(BackButtonPlay, WithoutAWayOfItsOwnItAsksAndReturnsToThePreviousSceneOrHome) {
  startAt("scene.debug_menu");
  tap(frame("btn_back"));
  tap(text("キャンセル"));
  wait(500ms);
  EXPECT_EQ(game().scenes.currentId(), "scene.debug_menu");
  tap(frame("btn_back"));
  waitFor(text("前のページへ戻りますか？"));
  tap(text("戻る"));
  waitForScene("scene.home");

  // The first half started straight in the debug menu, so there was no previous scene and the
  // button led home. Here scene.empty comes first and is the one returned to.
  game().scenes.gotoScene("scene.empty");
  waitForScene("scene.empty");
  game().scenes.gotoScene("scene.debug_menu");
  waitForScene("scene.debug_menu");
  tap(frame("btn_back"));
  tap(text("戻る"));
  waitForScene("scene.empty");
}

}  // namespace
}  // namespace zq
