// Skeletons: poses, slots, skins, mixes, queues, events and faulty files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/error.hpp"
#include "core/files.hpp"
#include "platform/skeleton/animation_state.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Loads a small doll from text held here and compares its poses with positions worked out by hand.
// A test sets or queues animations on the state, and play() carries them through to the doll,
// whose pieces are then examined. The state's callbacks write to one list, so the order of starts,
// events, completions and ends can be checked as well. Further tests damage the text piece by
// piece to see each fault refused, and load the skeletons in the built resource folder.
const std::string ATLAS = R"(page 100 50 doll.png
region 10 10 20 20 bare hand

page 64 64 doll2.png
region 0 32 32 32 glove
)";

// An arm at (10, 20) with a hand 100 further along it.
const std::string DOLL = R"({
  "bones": [{"name": "arm", "position": [10, 20]},
            {"name": "hand", "parent": "arm", "position": [100, 0]}],
  "slots": [{"name": "palm", "bone": "hand", "attachment": "open"}],
  "skins": {
    "default": {"palm": {"open": {"region": "bare hand", "size": [20, 10]},
                         "fist": {"region": "bare hand", "size": [8, 8], "position": [0, 5]}}},
    "winter": {"palm": {"open": {"region": "glove", "size": [30, 30]}}}},
  "animations": {
    "swing": {"duration": 1, "events": [{"time": 0, "name": "go"}, {"time": 0.5, "name": "half"}],
      "bones": {"arm": {"rotate": [{"value": 0}, {"time": 1, "value": 90}]}}},
    "grow": {"duration": 1,
      "bones": {"arm": {"rotate": [{"value": 90}],
                        "scale": [{"value": [1, 1]}, {"time": 1, "value": [3, 1]}]}}},
    "hop": {"duration": 2, "bones": {"arm": {"translate": [
      {"value": [0, 0], "curve": "stepped"}, {"time": 1, "value": [0, 40], "curve": [0.5, 0, 1, 0.5]},
      {"time": 2, "value": [0, 200]}]}}},
    "grab": {"duration": 1, "slots": {"palm": {
      "color": [{"value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 0, 0, 0.5]}],
      "attachment": [{"time": 0.5, "value": "fist"}, {"time": 1}]}}},
    "rest": {"duration": 1}}
})";

// The reader is asked for files by the base path plus an ending. It answers the JSON path with one
// text and any other path with the atlas.
std::shared_ptr<const SkeletonData> load(const std::string& json, const std::string& atlas) {
  return SkeletonData::load("toys/doll", [&](const std::string& path) {
    return std::optional(path == "toys/doll.json" ? json : atlas);
  });
}

// Holds a fresh doll and state for each test and turns the state's callbacks into words in the
// list.
class SkeletonTest : public testing::Test {
protected:
  SkeletonTest() {
    state.onStart = [this](const TrackEntry& entry) { heard.push_back("start " + entry.name()); };
    state.onEnd = [this](const TrackEntry& entry) { heard.push_back("end " + entry.name()); };
    state.onComplete = [this](const TrackEntry& entry) { heard.push_back("done " + entry.name()); };
    state.onEvent = [this](const auto&, const auto& event) { heard.push_back(event.name); };
  }

  const SkeletonAnimation& animation(const std::string& name) {
    return *doll.data().findAnimation(name);
  }

  // The order matters: update() moves the clock, apply() writes the pose into the bones, and
  // updateWorldTransform() works out the placements that pieces() gives. Stopping earlier would
  // leave the pieces where they were.
  void play(double seconds) {
    state.update(seconds);
    state.apply(doll);
    doll.updateWorldTransform();
  }

  // The point is in fractions of the picture: (0.5, 0.5) is its centre and (0, 0) a corner.
  // Expected values are rounded to two places, hence the tolerance.
  void expectPalmAt(Vec2 expected, Vec2 pointOfPicture = {0.5, 0.5}) {
    const Vec2 actual = doll.pieces().at(0).placement.apply(pointOfPicture);
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
  }

  Skeleton doll{load(DOLL, ATLAS)};
  // Going over from one animation to the next takes 0.2 seconds, which the mixing tests count on.
  AnimationState state{0.2};
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PosesMatchHandComputedTransforms) {
  const struct {
    const char* animation;
    double time;
    Vec2 palm;
  } cases[] = {
      {"swing", 0, {110, 20}},
      {"swing", 1.0 / 3, {96.60, 70}},  // 30° clockwise
      {"swing", 7, {10, 120}},
      {"grow", 0.5, {10, 220}},  // stretched along the arm, then turned
      {"hop", 0.99, {110, 20}},
      {"hop", 1, {110, 60}},
      {"hop", 1.6875, {110, 110}},  // the middle of the curve is (0.6875, 0.3125)
      {"grab", 0.49, {110, 20}},
      {"grab", 0.5, {110, 25}},
  };
  for (const auto& [name, time, palm] : cases) {
    SCOPED_TRACE(testing::Message() << name << " at " << time);
    // Without this the next animation would be mixed with the one before, and a case at time 0
    // would still show the old pose.
    state.clear();
    state.set(animation(name), false);
    play(time);
    expectPalmAt(palm);
  }
}

TEST_F(SkeletonTest, APictureTurnsWithItsBoneAndScalesWithTheSkeleton) {
  doll.scale = {0.5, 2};
  state.set(animation("swing"), false);
  play(1);
  // The corner lies at (90, -5) from the arm. A quarter turn makes that (5, 90), the arm's place
  // adds up to (15, 110), and the skeleton's scale comes last: (7.5, 220).
  expectPalmAt({7.5, 220}, {0, 0});
  // The area is in fractions of the page: 10 and 20 over its width of 100, 10 and 20 over its
  // height of 50.
  EXPECT_EQ(doll.pieces()[0].region.area, (Box{0.1, 0.2, 0.2, 0.4}));
}

TEST_F(SkeletonTest, SlotsChangeColourAndEmpty) {
  state.set(animation("grab"), false);
  play(0.5);
  EXPECT_EQ(doll.pieces().at(0).color, Color(1, 0.5, 0.5, 0.75));
  play(0.5);
  // The last attachment key has no value, which empties the slot, and an empty slot gives no
  // piece.
  EXPECT_TRUE(doll.pieces().empty());

  state.set(animation("rest"), false);
  play(0.05);
  // 0.05 of 0.2 seconds is a quarter of the mix, and the slot already holds a picture again.
  EXPECT_EQ(doll.pieces().at(0).color, Color(1, 0.25));
}

TEST_F(SkeletonTest, AMixBlendsWithTheOldAnimationWhichPlaysOnInSilence) {
  state.set(animation("swing"), false);
  play(0.4);
  state.set(animation("rest"), true);
  play(0.1);
  // Swing has gone on to 0.5 and stands at 45°; half mixed with rest this gives 22.5°, so 10 +
  // 92.39 and 20 + 38.27.
  expectPalmAt({102.39, 58.27});  // half of 45°

  state.set(animation("grow"), false);
  play(0);
  expectPalmAt({102.39, 58.27});  // interrupting a mix makes no jump
  play(0.25);
  // After 0.25 seconds the mix is over and grow alone counts: the arm is stretched 1.5 times and
  // points down, 20 + 150.
  expectPalmAt({10, 170});
  // Swing passed its event at 0.5 while it was being mixed out, and that event must not be heard.
  EXPECT_THAT(heard, testing::Not(testing::Contains("half")));
}

TEST_F(SkeletonTest, ASkinCoversTheDefaultOneOnlyOnItsOwnInstance) {
  const auto data = load(DOLL, ATLAS);
  doll = Skeleton(data);
  // Both skeletons share one data object, so a skin stored there would show on the twin as well.
  Skeleton twin(data);
  doll.setSkin(*data->findSkin("winter"));
  state.set(animation("grab"), false);
  play(0);
  twin.updateWorldTransform();
  EXPECT_EQ(doll.pieces().at(0).region.page, 1u);
  EXPECT_EQ(twin.pieces().at(0).region.page, 0u);
  play(0.5);
  // The winter skin has no "fist", so the picture comes from the default skin on page 0.
  EXPECT_EQ(doll.pieces().at(0).region.page, 0u);
}

TEST_F(SkeletonTest, QueuedAnimationsFollowInOrderAndCarryTheTimeOver) {
  state.queue(animation("rest"), true);
  state.queue(animation("swing"), false);
  // With nothing playing, the first queued animation starts at once, without waiting for an
  // update.
  EXPECT_THAT(heard, ElementsAre("start rest"));
  // Though looped, rest gives way after its first lap. The third of a second left over goes to
  // swing, which therefore already stands at 30°.
  play(1 + 1.0 / 3);
  expectPalmAt({96.60, 70});
  play(5);
  play(5);
  // Swing completes once and then holds, with no end since nothing follows it.
  EXPECT_THAT(heard, ElementsAre("start rest", "done rest", "end rest", "start swing", "go", "half",
                                 "done swing"));
}

TEST_F(SkeletonTest, ALoopRepeatsItsEventsAndCompletesEveryLap) {
  state.set(animation("swing"), true);
  // Quarters add up to exactly 2 seconds. The second lap is then complete, but the "go" of the
  // third is not heard yet.
  for (int i = 0; i < 8; ++i) {
    play(0.25);
  }
  EXPECT_THAT(heard,
              ElementsAre("start swing", "go", "half", "done swing", "go", "half", "done swing"));
  play(17 + 1.0 / 3);
  expectPalmAt({96.60, 70});
}

TEST_F(SkeletonTest, ClearingInsideACallbackDropsWhatWasStillToCome) {
  state.onEvent = [this] { state.clear(); };
  state.set(animation("swing"), false);
  play(3);
  // One step of 3 seconds passes both events and the end. The first event clears the state, so
  // neither "half" nor "done" follows.
  EXPECT_THAT(heard, ElementsAre("start swing", "end swing"));
  EXPECT_EQ(state.current(), nullptr);
  // With nothing playing the doll is back in its setup pose, the hand at 10 + 100.
  expectPalmAt({110, 20});
}

TEST(SkeletonFiles, AFaultIsRefusedWithTheNameOfItsFile) {
  const struct {
    const char* file;
    std::string sound;
    std::string faulty;
  } faults[] = {
      {"doll.json", R"("bones": [)", R"("bones": )"},
      {"doll.json", R"("parent": "arm")", R"("parent": "leg")"},
      {"doll.json", R"("parent": "arm")", R"("parent": "hand")"},
      {"doll.json", R"("name": "arm",)", R"("name": "arm", "parent": "hand",)"},
      {"doll.json", R"("bone": "hand")", R"("bone": "foot")"},
      {"doll.json", R"("region": "glove")", R"("region": "boot")"},
      {"doll.json", R"("winter": {"palm")", R"("winter": {"sole")"},
      {"doll.json", R"("value": "fist")", R"("value": "claw")"},
      {"doll.json", R"({"arm": {"translate")", R"({"leg": {"translate")"},
      {"doll.json", R"("time": 2,)", R"("time": 0.5,)"},
      {"doll.json", "[0.5, 0, 1, 0.5]", "[2, 0, 1, 0.5]"},
      {"doll.json", "[1, 0, 0, 0.5]", "[1, 0]"},
      {"doll.json", R"({"duration": 1})", R"({"duration": 0})"},
      {"doll.atlas", "page 100 50 doll.png", ""},
      {"doll.atlas", "doll2.png", "../doll2.png"},
      {"doll.atlas", "10 10 20 20", "10 40 20 20"},
      {"doll.atlas", "10 10 20 20", "10 10 20"},
  };
  for (const auto& [file, sound, faulty] : faults) {
    std::string json = DOLL;
    std::string atlas = ATLAS;
    std::string& text = std::string_view(file).ends_with("json") ? json : atlas;
    // Replaces the first place where the sound text stands. If it is no longer there, replace()
    // throws and the test fails, so a change to the texts above cannot leave a row that checks
    // nothing.
    text.replace(text.find(sound), sound.size(), faulty);
    EXPECT_THAT([&] { load(json, atlas); }, testing::ThrowsMessage<Error>(testing::HasSubstr(file)))
        << faulty;
  }
}

TEST(SkeletonFiles, EveryShippedSkeletonLoadsAndNamesOnlySoundsThatExist) {
  const Path resources = builtResourceFolder();
  int count = 0;
  // The path is a copy because replace_extension() changes it below, to give load() the base path
  // without its ending.
  for (Path file : std::filesystem::recursive_directory_iterator(resources / "spine_data")) {
    if (file.extension() != ".json") {
      continue;
    }
    ++count;
    const auto data = SkeletonData::load(file.replace_extension(), readFile);
    for (const auto& [name, animation] : data->animations) {
      for (const auto& event : animation.events) {
        // An event whose name begins with "se_" names a sound, and the file is looked up by the
        // rest of the name.
        EXPECT_TRUE(!event.name.starts_with("se_") ||
                    isFile(resources / "audio/se" / event.name.substr(3)))
            << file << ": " << event.name;
      }
    }
  }
  // A missing or emptied folder would otherwise pass without a single skeleton checked.
  EXPECT_GT(count, 17);
}

}  // namespace
}  // namespace zq
