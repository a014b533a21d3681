// Popups: tutorials, the character grid, banners, the level-up meter and the cast list.
#include "model/character.hpp"
#include "model/user.hpp"
#include "scene/chara_list.hpp"
#include "support/driver.hpp"
#include "view/chara_selector.hpp"
#include "view/common_popup.hpp"
#include "view/notification.hpp"
#include "view/paged_popup.hpp"
#include "view/progress_bar.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

// The blank screen counts the taps that reach it. Tests lay a popup over it, so a screenTaps that
// stays at 0 proves that the popup took them.
class PopupPlay : public Play {
protected:
  // The members are initialised before this body runs, so the screen that startBlank() returns is
  // there to take the filter.
  PopupPlay() {
    screen.add<TapFilter>({.onTap = [this] { ++screenTaps; }});
  }

  View& screen = startBlank();
  int screenTaps = 0;
};

TEST_F(PopupPlay, ATutorialBlocksTapsWhileItWaitsThenPagesByButtonAndEnter) {
  auto& tutorial = screen.add<TutorialView>();
  // Counted from the catalogue rather than written down, so the test holds when pages are added.
  // The unknown id shown below must add nothing to it.
  const size_t count =
      Tutorials::load(game().files).joinPages({"部室について", "マネーについて"}).size();
  int closed = 0;
  tutorial.show({.tutorialIds = {"部室について", "ない", "マネーについて"},
                 .delay = 1s,
                 .onHidden = [&] { ++closed; }});
  // This tap falls within the delay, when no tutorial is drawn yet. The count of 0 at the end
  // covers it too.
  tapAt(0, 0);
  // 1100 ms is the delay of 1000 ms and 100 ms of the fade-in, so the Enter that follows comes too
  // early and must leave the tutorial on its first page.
  wait(1100ms);
  pressKey("enter");
  EXPECT_TRUE(sees(text(fill("1/%d", count))));
  EXPECT_TRUE(logged.takeWarning("存在しないチュートリアルIDが指定されました  ない"));

  wait(100ms);
  screenshot("tutorial");
  // On page 1 there is nothing before, so "前へ" must stay put and "次へ" then gives 2. Wrapping round
  // to the last page would give another index.
  tap(text("前へ"));
  tap(text("次へ"));
  EXPECT_EQ(tutorial.index(), 2);
  // Starting from page 2, this presses Enter count - 1 times: with 4 pages, to page 3, to page 4,
  // and once more to close.
  for (size_t page = 2; page <= count; ++page) {
    pressKey("enter");
  }
  wait(200ms);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(screenTaps, 0);
}

TEST_F(PopupPlay, APagesActionButtonNeedsItsLabelAndActionAndATapWithoutAListenerDoesNothing) {
  auto& popup = screen.add<PagedPopup>(PagedPopup::Options{});
  // A real page supplies a picture that can be found by name below. The three variants differ only
  // in the button's label and action.
  TutorialPage both = Tutorials::load(game().files).joinPages({"部室について"}).at(0);
  both.btnLabel = "ショップへ";
  both.btnAction = "shop";
  TutorialPage labelAlone = both;
  labelAlone.btnAction.reset();
  TutorialPage actionAlone = both;
  actionAlone.btnLabel.reset();
  // No listener is given here, so the tap on page 1 must leave the popup open and on the same
  // page.
  popup.setPages({both, labelAlone, actionAlone});
  popup.showPage(1);
  popup.show();
  wait(300ms);
  screenshot("paged_action");
  // The page's picture and button lie in front of the whole popup, the close button above the
  // plates.
  const auto& parts = popup.fg.children();
  // The index among the popup's direct children, where a later child lies in front of an earlier
  // one.
  const auto place = [&parts](const DisplayObject& part) {
    return std::ranges::find_if(parts, [&part](const auto& each) { return each.get() == &part; }) -
           parts.begin();
  };
  // Climbs from a nested part through its parents until it meets the last child of the foreground.
  // Running out of parents means that the part belongs to some other layer.
  const auto isInFront = [&parts](const DisplayObject* part) {
    for (; part && part != parts.back().get(); part = part->parent()) {
    }
    return part != nullptr;
  };
  EXPECT_TRUE(isInFront(findAll(frame(Path(both.image).stem().string())).at(0)));
  EXPECT_TRUE(isInFront(findAll(frame("3x3_bg1")).at(0)));
  // Second from last: behind only the layer that holds the page's picture and button, and in front
  // of all else. std::ssize keeps the subtraction signed, like the difference that place()
  // returns.
  EXPECT_EQ(place(popup.closeButton), std::ssize(parts) - 2);

  tap(text("ショップへ"));
  EXPECT_EQ(popup.index(), 1);
  EXPECT_TRUE(popup.isShown());
  for (const int page : {2, 3}) {
    popup.showPage(page);
    EXPECT_FALSE(sees(text("ショップへ"))) << page;
  }

  std::vector<std::string> actions;
  // Replaces all three pages, this time with a listener. It must be handed the action "shop", not
  // the label on the button.
  popup.setPages({both}, [&](const std::string& action) { actions.push_back(action); });
  popup.showPage(1);
  tap(text("ショップへ"));
  EXPECT_THAT(actions, testing::ElementsAre("shop"));
}

TEST_F(PopupPlay, APopupTakesTheTapsFromTheMomentItIsShown) {
  for (const PopupEffect effect : {PopupEffect::fade, PopupEffect::fromTop}) {
    auto& popup = screen.add<CommonPopup>(CommonPopup::Options{});
    // No wait follows, so the tap comes while the opening effect has barely begun. Both effects
    // have to block from their first moment.
    popup.show({.effect = effect});
    const Vec2 below = onScreen({0, 300});  // The screen, under the popup's veil.
    tapAt(below.x, below.y);
    EXPECT_EQ(screenTaps, 0);
    // Leaves the next round with its own popup alone to stop the tap.
    popup.removeSelf();
  }
}

TEST_F(PopupPlay, ATutorialTakenDownDuringItsFadeInGivesTheKeysBack) {
  int screenKeys = 0;
  ui().keys.addKeyEventListener(screen.scope(), [&](const KeyEvent&) { return ++screenKeys; });
  auto& tutorial = screen.add<TutorialView>();
  tutorial.show({.tutorialIds = {"部室について"}, .delay = 1s});
  wait(1100ms);
  pressKey("enter");
  EXPECT_EQ(screenKeys, 0) << "no key during the fade-in";
  // Taken down as any popup is, not through the tutorial's own hide.
  static_cast<Popup&>(tutorial).hide();
  wait(1s);
  pressKey("enter");
  EXPECT_NE(screenKeys, 0);
}

TEST_F(PopupPlay, ATutorialHiddenDuringItsDelayNeverOpens) {
  auto& tutorial = screen.add<TutorialView>();
  tutorial.show({.tutorialIds = {"部室について"}, .delay = 1s});
  // The first tap checks that the hidden tutorial lets go of the screen at once, the second, a
  // second after the delay would have run out, that no timer opened it after all. Hence 2.
  tutorial.hide();
  tapAt(0, 0);
  wait(2s);
  tapAt(0, 0);
  EXPECT_EQ(screenTaps, 2);
}

TEST_F(PopupPlay, TheCharacterGridHasSixToARowAndKeepsNoCellOfAnEarlierList) {
  auto& grid = screen.add<CharaSelector>(
      {.titleStr = "キャラを選ぶ", .shownClose = true, .hideDetail = true});
  const Characters::List cast = player().characters().getCanUseProfile();
  const Character* picked = nullptr;
  grid.show(
      {.characters = cast, .onSelectCharacter = [&](const Character& chara) { picked = &chara; }});
  wait(200ms);
  screenshot("chara_selector");
  // Index 6 is the seventh character, the first that no longer fits in a row of six, so its place
  // shows where the second row starts.
  EXPECT_EQ(grid.charaIcons().at(6).view.position(), (Vec2{120, 205}));
  tap(frame(cutExtension(*cast[7]->icon)));
  EXPECT_EQ(picked, cast[7]);

  grid.hide({PopupEffect::zoomOut});
  // Shown again without waiting for the zoom-out to end, and with no characters: the old cells
  // must go and the notice for an empty list take their place.
  grid.show({}, {PopupEffect::fromTop});
  wait(1s);
  EXPECT_TRUE(grid.charaIcons().empty());
  EXPECT_TRUE(sees(text(ui().tr("現在使用出来るキャラはいません"))));
}

TEST_F(PopupPlay, ABannerStaysFiveSecondsFromItsLatestMessage) {
  auto& banner = screen.add<NotificationView>(NotificationView::Kind::wide);
  int actions = 0;
  banner.show("一つ目");
  wait(4s);
  banner.show("アルバイトが完了しました！報酬を受け取りに行きましょう！", [&] { ++actions; });
  // 8.9 s after the first message but 4.9 s after the second. A timer left over from the first
  // would have taken the banner away at 5 s.
  wait(4900ms);
  EXPECT_EQ(banner.y, -310 + ui().padding()) << "still wholly in, below the band";
  screenshot("banner");
  tap(text("部室へ"));
  wait(100ms);
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(banner.isOnScreen());
}

// Starts nothing by itself, unlike PopupPlay, so that the test can set windowSize before each
// start.
class BannerPlay : public Play {};

TEST_F(BannerPlay, TheLifeBannerShowsWholeJustBelowTheBandAtEitherShape) {
  for (const Size window : {Size{1280, 720}, Size{960, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    windowSize = window;
    startAt("scene.empty");
    player().user().freeLifeRecovered.emit();
    wait(200ms);
    const double scale = ui().containerScale();
    const Box banner = waitFor(text(ui().tr("ライフが回復しました！"))).parent()->contentBounds();
    // At a scale of 0.75 the width must be 375. Scaling it twice would give about 281.
    EXPECT_NEAR(banner.width, 500 * scale, 1) << "scaled once, as the scenes are";
    EXPECT_GE(banner.y, ui().padding());
    EXPECT_LT(banner.y, ui().padding() + 20);
    screenshot(fmt::format("life_banner_{}x{}", window.width, window.height));
  }
}

TEST_F(PopupPlay, TheLevelUpMeterFillsOnceForEachLevel) {
  auto& meter = screen.add<LevelUpBar>({.sheet = "image/ui/meter/meter_judge.png", .width = 400});
  std::string heard;
  // Two levels gained, then on to 0.4 of the next. The first callback runs once at the end, the
  // second each time the meter is full, so "max " comes twice before "done", which is due at 1800
  // ms exactly.
  meter.setProgress(
      2, 0.4, [&] { heard += "done"; }, [&] { heard += "max "; });
  wait(1799ms);
  EXPECT_EQ(heard, "max max ");
  wait(1ms);
  EXPECT_EQ(heard, "max max done");
}

TEST_F(PopupPlay, TheCastListOpensOnlyIntroducedProfilesAndSurvivesClosingOneTwice) {
  Character& akari = *player().characters().findByCharaId("アカリ");
  const Character& souma = *player().characters().findByCharaId("ソウマ");
  // Set before the list opens. ソウマ is left as he was, to stand for those not yet met.
  akari.isIntroduced = true;
  player().characters().findByCharaId("ノア")->isIntroduced = true;
  screen.removeSelf();
  game().showOverlay(CHARA_LIST_SCENE);
  tap(frame(cutExtension(*souma.icon)));
  waitFor(text("まだ出会っていません"));
  tap(text("閉じる"));
  wait(500ms);
  screenshot("chara_list");
  EXPECT_TRUE(sees(text(player().characters().findByCharaId("ノア")->name)));

  tap(frame(cutExtension(*akari.icon)));
  // The card fades in over 200 ms.
  const auto opacity = [](const DisplayObject& object) {
    double shown = object.alpha;
    for (const Group* group = object.parent(); group; group = group->parent()) {
      shown *= group->alpha;
    }
    return shown;
  };
  const DisplayObject& profile = waitFor(text(akari.profile));
  EXPECT_LT(opacity(profile), 0.5);
  wait(100ms);
  EXPECT_GT(opacity(profile), 0.3);
  EXPECT_LT(opacity(profile), 1);
  wait(100ms);
  EXPECT_EQ(opacity(profile), 1);
  pressKey("enter");
  wait(300ms);

  // Enter and "閉じる" follow each other without a wait, so the second arrives while the card is
  // already closing. The second round shows that the card still opens after that.
  for (int round = 0; round < 2; ++round) {
    tap(frame(cutExtension(*akari.icon)));
    wait(200ms);
    EXPECT_TRUE(sees(text(akari.profile)));
    screenshot("chara_profile");
    pressKey("enter");
    tap(text("閉じる"));
  }
  tap(frame("btn_close"));
  wait(200ms);
  EXPECT_EQ(game().scenes.overlayId(), "");
}

TEST_F(PopupPlay, TheCastListDarkensStrangersNameAndAllAndTheProfileSpreadsOutAboveTheBanner) {
  player().characters().findByCharaId("ユズ")->isIntroduced = true;
  screen.removeSelf();
  game().showOverlay(CHARA_LIST_SCENE);
  wait(500ms);
  // The first "???" and its icon as they are drawn: their own colour under every tint above them.
  const auto drawn = [](const DisplayObject& object) {
    Color color = object.tint;
    for (const Group* group = object.parent(); group; group = group->parent()) {
      color = color * group->tint;
    }
    return color;
  };
  const DisplayObject& unknown = waitFor(text("???"));
  EXPECT_EQ(drawn(unknown), Color(0.1));
  const auto& cell = *unknown.parent();
  const auto icon = std::ranges::find_if(cell.children(), [](const auto& part) {
    return dynamic_cast<const Image*>(part.get()) != nullptr;
  });
  // Stops the test here when the cell holds no image, since the next line dereferences the
  // iterator.
  ASSERT_NE(icon, cell.children().end());
  EXPECT_EQ(drawn(**icon), Color(0.1));

  tap(frame(cutExtension(*player().characters().findByCharaId("ユズ")->icon)));
  wait(300ms);
  screenshot("chara_profile_long_birthday");
  // The gap is measured on screen and divided by the container's scale, so the 30 is in layout
  // units whatever the window's size.
  const Box birthday = waitFor(text("12月22日")).contentBounds();
  EXPECT_GE((waitFor(text("身長")).contentBounds().x - birthday.right()) / ui().containerScale(),
            30);
  EXPECT_LE(waitFor(frame("bg_chara_profile")).contentBounds().bottom(),
            waitFor(frame("bg_ad_banner")).contentBounds().y)
      << "the card's frame shows whole above the footer banner";
}

}  // namespace
}  // namespace zq
