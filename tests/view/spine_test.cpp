// Skeletons as the game shows them: pace, events, missing pages, costumes and caches.
#include "platform/display/draw_list.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"
#include "support/fixture.hpp"
#include "util/audio_manager.hpp"
#include "util/patcher/file_loader.hpp"
#include "view/chara_spine_cache.hpp"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs skeletons from the shipped resources on a stage and checks timing, sounds, skins and reuse.
// Files a test writes into its own folder count as patches and come before the shipped ones. The
// caches build figures with the loader and put them into screen; a hidden figure is parked and
// handed out again. Events play sounds through the two managers the loader was given, and problems
// go to reports.
class SpineTest : public Fixture {
protected:
  SpineTest() {
    files.usePatches(dir.path());
    loader.report = [this](const std::string& message) { reports.push_back(message); };
  }

  SpineHelper& akari() { return charas.get("アカリ", "akari", screen); }
  SpineHelper& blink() { return effects.get(EFFECT_SKELETONS, "mabataki", screen); }

  DrawList picture() {
    DrawList list;
    stage.render(list);
    return list;
  }

  FileLoader files{builtResourceFolder()};
  SoundFinder find = [this](const std::string& path) { return files.fileExists(path); };
  Audio audio{scheduler, Audio::Output::silent};
  BgmManager bgm{audio, find};
  SeManager se{audio, find};
  Stage stage{scheduler,
              {builtResourceFolder() / "font/Makinas-4-Square.otf",
               builtResourceFolder() / "font/system.ttc"}};
  SpineLoader loader{scheduler, files, bgm, se};
  SpineCache effects{stage, loader};
  CharaSpineCache charas{stage, loader};
  Group& screen = stage.root().add<Group>();
  std::vector<std::string> reports;
};

TEST_F(SpineTest, RunsAtItsOwnPaceAndOnlySetAnimationRestarts) {
  SpineHelper& spine = blink();
  int completions = 0;
  spine.setOnComplete([&] { ++completions; });
  spine.setAnimation("mabataki", false);
  wait(5s);
  spine.startAnimation();
  spine.startAnimation();
  wait(2s);
  // Time before the start does not count, and the second start does not double the pace; the
  // animation lasts between 2 and 2.3 seconds, so either would have completed it by now.
  EXPECT_EQ(completions, 0);

  // The name is already set, so the animation goes on where it was. A restart would need more than
  // the 300 ms below to complete.
  spine.changeAnimation("mabataki", false);
  spine.setAnimation("wink", false);
  EXPECT_TRUE(logged.takeWarning("未定義のアニメーションです"));
  wait(300ms);
  EXPECT_EQ(completions, 1);

  spine.setAnimation("mabataki", false);
  wait(2300ms);
  EXPECT_EQ(completions, 2);
  spine.stopAndClear();
  EXPECT_TRUE(picture().vertices().empty());
  EXPECT_FALSE(scheduler.wantsFrames());
}

TEST_F(SpineTest, APatchedSkeletonsEventsCallTheirListenerAndThenPlaySounds) {
  // This loads the shipped skeleton first, so the figure asked for after the write must not share
  // its data.
  blink();
  dir.write("spine_data/effects/mabataki.json", R"({"bones": [{"name": "root"}],
    "animations": {"cue": {"duration": 2, "events": [{"name": "se_kiran.mp3"},
      {"name": "bgm_tenpoup8.mp3"}, {"time": 1, "name": "bgm_なし"}]}}})");
  std::vector<std::string> heard;
  se.played.connect(scope, [&](const std::string& path) { heard.push_back(path); });
  SpineHelper& spine = blink();
  spine.setOnEvent("se_kiran.mp3", [&] { heard.push_back("listener"); });
  spine.addAnimation("cue", false);
  spine.startAnimation();
  wait(500ms);
  // Music is not in this list, since se.played tells of effects only.
  EXPECT_THAT(heard, ElementsAre("listener", "audio/se/kiran.mp3"));
  EXPECT_EQ(bgm.currentAudioSource(), "audio/bgm/tenpoup8.mp3");
  // The event bgm_なし at one second stops the music, so it still plays at 0.5 s and is silent at
  // 1.5 s.
  wait(1s);
  EXPECT_EQ(bgm.currentAudioSource(), "");
}

TEST_F(SpineTest, AMissingPageFailsTheLoadByName) {
  dir.write("spine_data/effects/ghost.json", R"({"bones": [{"name": "root"}]})");
  dir.write("spine_data/effects/ghost.atlas", "page 8 8 ghost.png");
  EXPECT_THAT([&] { loader.load(screen, {.skeleton = "ghost"}); },
              testing::ThrowsMessage<Error>(HasSubstr("spine_data/effects/ghost.png")));
}

TEST_F(SpineTest, ACostumeShowsOnTheFigureAndLaterSkinsWin) {
  SpineHelper& spine = akari();
  spine.moveTo(CONTENT_CENTER);
  const auto wearing = [&](const std::vector<std::string>& skins) {
    spine.setMixedSkin(skins);
    spine.show();
    return picture();
  };
  const DrawList festive = wearing({"hair_basic", "body_festive"});
  EXPECT_FALSE(wearing({"hair_basic", "body_basic"}) == festive);
  EXPECT_TRUE(wearing({"body_casual", "body_armour", "body_festive"}) == festive);
  // A skin that does not exist is logged and passed over, and the others still apply.
  EXPECT_TRUE(logged.contains("指定されたスキンは存在しません"));
  EXPECT_FALSE(spine.isAnimationStarted());
}

TEST_F(SpineTest, ACacheKeepsOneOfEachAndDestroysTheSurplus) {
  const Weak first = akari();
  const Weak second = akari();
  EXPECT_EQ(&first->skeleton.data(), &second->skeleton.data());
  first->setColor(0.3);
  first->show();
  charas.hide("アカリ", *first);
  // Hiding a parked figure again must not count as a second one, or two callers could be given the
  // same figure.
  charas.hide("アカリ", *first);
  charas.hide("アカリ", *second);
  EXPECT_FALSE(second);
  EXPECT_TRUE(picture().vertices().empty());

  EXPECT_EQ(&akari(), first.get());
  EXPECT_EQ(first->parent(), &screen);
  EXPECT_EQ(first->tint, WHITE);
}

TEST_F(SpineTest, AnEffectMayBeParkedOrDestroyedByItsOwnListener) {
  SpineHelper& parked = blink();
  const Weak surplus = blink();
  int completions = 0;
  for (SpineHelper* spine : {&parked, surplus.get()}) {
    // spine is captured by value, because the loop variable changes before the listener runs.
    spine->setOnComplete([&, spine] {
      spine->stopAndClear();
      effects.hide(*spine);
      ++completions;
    });
    spine->setAnimation("mabataki", false);
    spine->startAnimation();
  }
  wait(3s);
  EXPECT_FALSE(surplus);

  ASSERT_EQ(&blink(), &parked);
  parked.setAnimation("mabataki", false);
  parked.show();
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(reports, ElementsAre());
}

TEST_F(SpineTest, ASkeletonRemovedWhileItRunsIsReportedOnce) {
  akari().startAnimation();
  blink();
  screen.removeSelf();
  stage.endFrame();
  wait(1s);
  // Only akari was running, so the idle figure is not reported, and a whole second of time brings
  // no second report.
  EXPECT_THAT(reports, ElementsAre("WARNING: skeleton: akari の親グループがありません"));
  EXPECT_FALSE(scheduler.wantsFrames());
}

}  // namespace
}  // namespace zq
