// The investigation screens: puzzles, evidence, objects, bad ends and hints.
#include "scene/survey.hpp"

#include <nlohmann/json.hpp>

#include "model/character_log.hpp"
#include "model/kizuna_event.hpp"
#include "model/product_item_bag.hpp"
#include "model/survey/survey_actor.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "support/part_play.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/survey/survey_room.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// One small part touches each kind of puzzle: a number and two pieces of evidence in step 1,
// pictures to put in order in step 2, and a choice behind a hidden room in step 3. The tests move
// through it by tapping frames, and check the saved record for the step and the items.
class SurveyPlay : public PartPlay {
protected:
  /// Three steps in the game's own rooms: the first without the map, the others with it.
  void start() {
    startAt("scene.empty");
    defineRooms();
  }

  // Kept apart from start() for the test that begins on a blank screen and needs the tables
  // without the empty scene.
  void defineRooms() {
    player().tutorial().clear("first_survey");
    define("lines", R"([{"lineId": "look", "pages": [{"text": "調べてみる"}]},
      {"lineId": "no", "pages": [{"text": "ちがう"}]}, {"lineId": "yes", "pages": [{"text": "あたり"}]}])");
    // Step 1 has no usable map, so the part opens right in the living room. Steps 2 and 3 open on
    // the map, which is why open() is told which scene to expect.
    define("surveys", R"([{"partId": "part", "progresses": [
      {"progressId": 1, "mapId": "map", "bgm": "survey.mp3", "lastAction": "最初の目的", "firstPosition": "living"},
      {"progressId": 2, "mapId": "map", "bgm": "survey.mp3", "lastAction": "次の目的", "isUsableMap": true},
      {"progressId": 3, "mapId": "map", "bgm": "survey.mp3", "lastAction": "最後の目的", "isUsableMap": true}]}])");
    define(
        "maps",
        R"([{"mapId": "map", "roomSet": [{"roomId": "living"}, {"roomId": "library"}, {"roomId": "secret"}, {"roomId": "bedroom"}]}])");
    // The picture of "thing" does not exist. Its room therefore logs a warning and draws a marker
    // in its place, which choose() taps.
    define(
        "objects",
        R"([{"objectId": "clock", "roomId": "living", "image": "living_clock.png", "charaIds": ["アカリ", "ホロ"]},
      {"objectId": "bear", "roomId": "bedroom", "image": "bedroom_bear.png"},
      {"objectId": "globe", "roomId": "library", "image": "library_globe.png", "specialObject": "矢印"},
      {"objectId": "thing", "roomId": "secret", "image": "gone.png"}])");
    // A gimmick with a progressId belongs to that step, while the globe has none and works in each
    // of them. Those with isUpdate move the part on to the next step, and isBackToMapPage then
    // leads from the room to the map.
    define("fixed_gimmicks", R"([{"partId": "part", "gimmicks": [
      {"objectId": "clock", "progressId": 1, "lineId": "look", "numberInputId": "code",
       "collectableItems": ["latch", "riddle"], "isUpdate": true, "isBackToMapPage": true},
      {"objectId": "clock", "progressId": 2, "lineId": "look"},
      {"objectId": "bear", "progressId": 2, "imageMatchId": "moons", "isUpdate": true},
      {"objectId": "globe", "nextRoomId": "secret"},
      {"objectId": "thing", "progressId": 3, "choiceId": "q", "isUpdate": true}]}])");
    define(
        "number_inputs",
        R"([{"numberInputId": "code", "description": "1942年の次に、彗星が帰ってくる年は？", "answer": 7,
      "image": "riddle.png", "successLineId": "yes", "failureLineId": "no"}])");
    define(
        "image_match",
        R"([{"imageMatchId": "moons", "description": "月が満ちていく順に並べよう", "bgImage": "dials.png",
      "images": ["moon_crescent.png", "moon_half.png"], "successLineId": "yes", "failureLineId": "no"}])");
    define("choices", R"([{"choiceId": "q", "question": "どうする？", "choices": [
      {"text": "逃げる", "reactionLineId": "yes", "isCorrect": true}, {"text": "のぞく", "reactionLineId": "no", "isBadEnd": true}]}])");
    define(
        "survey_hints",
        R"([{"partId": "part", "hints": [{"progressId": 1, "text": "時計を調べよう。"}, {"progressId": 1, "text": "答えは7。"}]}])");
  }

  void open(const std::string& sceneId) {
    enter(SURVEY_SCENE, "part");
    waitForScene(sceneId);
    // The announcement of the current aim lies over the scene as an overlay and would take the
    // first taps.
    waitUntil([this] { return game().scenes.overlayId().empty(); }, "the announcement");
  }

  // Waits for the line, reads until it has left the screen, and then lets the closing finish so
  // that the next tap meets the room.
  void readLine(const std::string& words) {
    waitFor(text(words));
    readUntil([&] { return !sees(text(words)); });
    wait(300ms);
  }

  // Goes through the whole way to the popup each time, because a wrong answer or Escape leads back
  // to the room. An empty string leaves the field as it is.
  void enterNumber(const std::string& digits) {
    tap(frame("living_clock"));
    readLine("調べてみる");
    tap(textField());
    type(digits);
    screenshot("survey_number");
    tap(text("OK"));
  }

  // Needs a record at step 2 or 3, where the map opens first. The way leads over the first floor
  // and the library, whose globe opens the hidden room.
  void openSecretRoom() {
    open("scene.survey_map");
    tap(frame("1f_ja"));
    tap(frame("map1_library"));
    tap(frame("library_globe"));
    waitFor(text("隠し部屋"));
    waitForScene("scene.survey_room");
    EXPECT_TRUE(logged.takeWarning("以下の画像がありません"));
  }

  void choose(const std::string& answer) {
    tapAt(0, 0);  // The marker that stands in for the missing picture.
    // As in a story, the answers ignore taps during their first second.
    wait(1100ms);
    screenshot("survey_choice");
    tap(text(answer));
  }
};

TEST_F(SurveyPlay, PuzzlesAndEvidenceAdvanceTheStepWhichSurvivesARestart) {
  start();
  open("scene.survey_room");
  // An empty field is answered with a request for a number, and the popup stays. It does not count
  // as a wrong answer, so Escape is needed to leave.
  enterNumber("");
  waitFor(text("数字を入力してください"));
  tap(text("OK"));
  wait(300ms);
  pressKey("escape");
  enterNumber("8");
  readLine("ちがう");
  // The answer in the table is 7, so the leading zeros show that the input is compared as a number
  // and not as text.
  enterNumber("007");
  readLine("あたり");
  screenshot("survey_found");
  tap(frame("btn_close"));
  // The two pieces of evidence come up one after the other. The first is closed with its button
  // and this one with the key.
  pressKey("escape");
  wait(300ms);
  screenshot("survey_update");
  tap(text("OK!"));
  waitForScene("scene.survey_map");
  EXPECT_TRUE(sees(text("次の目的")));
  screenshot("survey_map");

  start();
  // The restart opens on the map, which only a saved step 2 can bring about.
  open("scene.survey_map");
  EXPECT_THAT(record("part").ownItems, ElementsAre("latch", "riddle"));
  EXPECT_FALSE(sees(frame("3f_ja")));
  // The bar is 900 units wide however many floors are open: two tabs stand half of it apart.
  const auto middleOf = [this](const std::string& name) {
    return laidOut(waitFor(frame(name))).center().x;
  };
  EXPECT_NEAR(middleOf("2f_ja") - middleOf("1f_ja"), 450, 0.5);
  screenshot("survey_map_two_floors");
  // The kitchen is drawn on the map but is not in the part's list of rooms, so it answers with a
  // notice and opens nothing.
  tap(frame("map1_kitchen"));
  waitFor(text("入れないようだ"));
  tap(text("閉じる"));
  tap(frame("2f_ja"));
  tap(frame("map2_bedroom"));
  waitForScene("scene.survey_room");
  device().random.force({1, 1});  // The two pictures change places.
  tap(frame("bedroom_bear"));
  // Confirmed without touching the swapped pictures, so the order is wrong.
  tap(text("OK"));
  readLine("ちがう");
  device().random.force({1, 1});
  tap(frame("bedroom_bear"));
  wait(300ms);
  screenshot("survey_images");
  // Selecting one picture and then the other exchanges them, which undoes the forced swap and puts
  // the crescent before the half moon.
  tap(frame("3x3_selecting_frame_red").nth(0));
  tap(frame("3x3_selecting_frame_red").nth(1));
  tap(text("OK"));
  readLine("あたり");
  tap(text("OK!"));
  // The bear belongs to step 2 alone, so it disappears as soon as step 3 begins.
  EXPECT_FALSE(sees(frame("bedroom_bear")));
  EXPECT_TRUE(sees(text("最後の目的")));
}

TEST_F(SurveyPlay, LeavingTheRoomOverFoundEvidenceTakesThatPieceAndGoesNoFurther) {
  start();
  open("scene.survey_room");
  enterNumber("7");
  readLine("あたり");
  waitFor(text("証拠発見！"));
  // The scene is changed from outside while the popup for the first piece is open. That piece
  // counts as taken, but the second piece and the new step do not follow.
  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  pressKey("escape");  // No popup is left behind to take the second piece.
  pressKey("enter");
  wait(300ms);
  EXPECT_THAT(record("part").ownItems, ElementsAre("latch"));
  EXPECT_EQ(record("part").progressId, 1);

  open("scene.survey_room");
  // The puzzle has to be solved again, since the step was not completed and is still 1.
  enterNumber("7");
  readLine("あたり");
  waitFor(text("証拠発見！"));
  EXPECT_FALSE(sees(text("温室の掛け金"))) << "only the piece not yet held is shown";
  EXPECT_TRUE(sees(text("博士のメモ")));
}

TEST_F(SurveyPlay, LeavingTheRoomOverTheProgressPopupEndsTheGimmickAndGoesNoFurther) {
  start();
  const PartSceneParams part{.partId = "part", .episodeId = "main"};
  // The actor is built by hand and passed to the room, so that the test can listen for the request
  // to go back to the map.
  const auto actor = std::make_shared<SurveyActor>(player(), part.start());
  int returns = 0;
  actor->backToMapRequested.connect(game().scope, [&] { ++returns; });
  game().gotoScene2(SURVEY_ROOM_SCENE, {part, actor, actor->rooms().findByRoomId("living")});
  waitForScene("scene.survey_room");
  enterNumber("7");
  readLine("あたり");
  tap(frame("btn_close"));
  // The second close belongs to the second piece of evidence. After it the popup for the next step
  // comes up.
  tap(frame("btn_close"));
  waitFor(text("OK!"));
  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  pressKey("enter");  // No popup is left behind to take it.
  wait(1s);
  EXPECT_EQ(returns, 1) << "closing the popup lets its gimmick run to its last stage, once";
  EXPECT_EQ(game().scenes.currentId(), EMPTY_SCENE.name) << "the map does not follow";
  EXPECT_FALSE(sees(text("OK!")));
  // The step had advanced before the room was left, so it stays at 2 even though the map was not
  // shown.
  EXPECT_EQ(record("part").progressId, 2);
}

TEST_F(SurveyPlay, TheRoomViewSaysItIsHiddenOnceItsRoomHasGone) {
  View& screen = startBlank();
  defineRooms();
  const SurveyActor actor(player(), PartSceneParams{.partId = "part", .episodeId = "main"}.start());
  // A reference into the actor's own list, so the actor has to live as long as the room view is in
  // use.
  const Room& living = *actor.rooms().findByRoomId("living");
  auto& room = screen.add<SurveyRoom>();
  std::vector<std::string> heard;
  const SurveyRoom::ShowOptions options{
      .onObserverGimmick = [&](const FixedGimmick& gimmick) { heard.push_back(gimmick.objectId); },
      .onHidden =
          [&] {
            heard.push_back("hidden");
            // The callback comes after the pictures are gone, so whoever hears it finds the screen
            // already clear.
            EXPECT_FALSE(sees(frame("living_clock")));
            EXPECT_FALSE(sees(frame("main_living")));
          }};
  for (int showing = 0; showing < 2; ++showing) {  // Showing again is no hide.
    room.show(living, actor.fixedGimmickList().findGimmicksByRoomId(1, "living"), options);
  }
  EXPECT_TRUE(sees(frame("main_living")));
  screenshot("survey_room_view");
  tap(frame("living_clock"));
  room.hide();
  // The second call finds nothing to hide and must not report again: one tap and two hides leave
  // "clock" and a single "hidden".
  room.hide();
  EXPECT_THAT(heard, ElementsAre("clock", "hidden"));

  // Shown with default options, the view must also have let go of the earlier callbacks, or
  // "hidden" would be heard twice.
  room.show(living, {});
  room.hide();
  EXPECT_FALSE(sees(frame("main_living")));
  EXPECT_THAT(heard, ElementsAre("clock", "hidden")) << "a room shown without callbacks";
}

TEST_F(SurveyPlay, APlayerWithAMouseAloneTapsTheNumberInOnItsPad) {
  start();
  open("scene.survey_room");
  tap(frame("living_clock"));
  readLine("調べてみる");
  EXPECT_FALSE(sees(frame("number_pad")));
  tap(frame("text_field"));
  // The 8 is typed and taken back, then 0, 0 and 7 leave 007 in the field.
  for (const char* key : {"8", "back", "0", "0", "7"}) {
    tap(frame(std::string("number_pad_") + key));
  }
  screenshot("survey_number_pad");
  // The digits fill the height of their field, as a phone's number field draws them.
  const Box field = waitFor(frame("text_field")).contentBounds();
  const Box digits = waitFor(text("007")).contentBounds();
  EXPECT_GT(digits.height, field.height * 0.7) << digits.height << " in " << field.height;
  EXPECT_LT(digits.height, field.height);
  tap(frame("number_pad_done"));
  EXPECT_FALSE(sees(frame("number_pad")));
  tap(frame("text_field"));
  // Opening the pad again keeps the digits: back turns 007 into 00, and the 7 completes it once
  // more.
  tap(frame("number_pad_back"));
  tap(frame("number_pad_7"));
  tap(text("OK"));
  readLine("あたり");
  EXPECT_FALSE(sees(frame("number_pad")));
}

TEST_F(SurveyPlay, TheNumberFieldTakesASignAndEscapeLeavesThePopupFromTheField) {
  start();
  open("scene.survey_room");
  enterNumber("-");
  readLine("ちがう");  // A lone sign is no number, and no number is a wrong answer.
  tap(frame("living_clock"));
  readLine("調べてみる");
  tap(textField());
  type("7");
  // One press leaves the popup altogether, not just the field. The object can then be tapped
  // again, so its gimmick has ended properly.
  pressKey("escape");
  wait(300ms);
  EXPECT_FALSE(sees(frame("text_field")));
  EXPECT_FALSE(sees(frame("number_pad")));
  tap(frame("living_clock"));
  readLine("調べてみる");
}

TEST_F(SurveyPlay, OnlyTheListedPlaceholdersAreLooseFilesAndAnyOtherNameIsAFrame) {
  start();
  // A placeholder is a file of the object folder, placed by the bare name's entry.
  Json positions = Json::parse(*game().files.load("image/object/positions.json"));
  positions["dammy_left.png"] = {{"x", 300}, {"y", 300}, {"w", 370}, {"h", 370}};
  dir.write("patches/image/object/positions.json", positions.dump());
  dir.write("patches/image/object/dammy_left.png", *game().files.load("image/item/riddle.png"));
  // This file exists as well, which shows that the list of names decides and not whether a file
  // can be found.
  dir.write("patches/image/object/dammy_spare.png", *game().files.load("image/item/latch.png"));
  define("objects",
         R"([{"objectId": "stand_in", "roomId": "living", "image": "dammy_left.png"},
      {"objectId": "lookalike", "roomId": "living", "image": "dammy_spare.png"}])");
  define("fixed_gimmicks", R"([{"partId": "part", "gimmicks": [
      {"objectId": "stand_in", "lineId": "look"}, {"objectId": "lookalike", "lineId": "yes"}]}])");
  open("scene.survey_room");

  const Box placeholder = laidOut(waitFor(frame("dammy_left")));
  screenshot("survey_placeholder");
  // The entry's x of 300 is the middle of the picture and not its left edge.
  EXPECT_NEAR(placeholder.x + placeholder.width / 2, 300, 0.5);
  EXPECT_FALSE(sees(frame("dammy_spare"))) << "a name that only begins like one is no placeholder";
  EXPECT_TRUE(logged.takeWarning("以下の画像がありません"));
  tap(frame("dammy_left"));
  readLine("調べてみる");
  tapAt(0, 0);  // The marker of the missing frame.
  readLine("あたり");
}

TEST_F(SurveyPlay, AnObjectGivesItsBondPointsOnceAndShowsTheStoryTheyUnlocked) {
  start();
  // Without isUpdate the step stays the same, so the clock can be tapped a second time for the
  // check at the end.
  define("fixed_gimmicks", R"([{"partId": "part", "gimmicks": [
      {"objectId": "clock", "progressId": 1, "lineId": "look", "friendPoint": 100}]}])");
  const KizunaEvents& bonds = player().kizunaEvents().load();
  // The points go to the server for the logged-in player, so both the bonds and the login must be
  // ready before the first tap.
  waitUntil([&] { return bonds.isLoaded() && player().user().isLoggedIn(); }, "the bonds");
  open("scene.survey_room");
  tap(frame("living_clock"));
  readLine("調べてみる");
  waitFor(text("会話でキズナポイントが+100変動しました"));
  screenshot("survey_bond_points");
  for (const char* chara : {"アカリ", "ホロ"}) {
    EXPECT_EQ(bonds.findDefaultEventOfChara(chara)->point, 100) << chara;
  }
  tap(text("OK"));
  waitFor(text("最初の謎"));
  EXPECT_THAT(player().characterLogs().findByCharaId("アカリ").characterStories,
              testing::Contains("アカリ_1"));
  // The number of reward pages is left open: the loop turns them until the last one shows the
  // close button.
  while (!sees(text("閉じる"))) {
    tap(text("次へ"));
    wait(500ms);
  }
  tap(text("閉じる"));
  waitUntil([this] { return game().scenes.overlayId().empty(); }, "the rewards to close");

  tap(frame("living_clock"));
  readLine("調べてみる");
  EXPECT_FALSE(sees(text("キズナポイント変動！")));
  // The clock lists two characters, so the first tap sent two requests. The second tap added none.
  EXPECT_EQ(server.count("/friendPoints"), 2) << "one for each of the object's characters";
}

TEST_F(SurveyPlay, ABadEndKeepsTheStepAndTheRightAnswerClearsThePart) {
  start();
  // Sets the step directly instead of solving the first two puzzles. The changed record is what
  // open() then starts from.
  record("part").progressId = 3;
  openSecretRoom();
  // Leaves the hidden room for the library and enters it again, to show that the globe works more
  // than once.
  tap(frame("btn_back"));
  waitFor(frame("library_globe"));
  tap(frame("library_globe"));
  waitFor(text("隠し部屋"));
  waitForScene("scene.survey_room");
  choose("のぞく");
  readUntil(text("BAD END"));
  wait(1100ms);
  tapAt(0, 0);
  EXPECT_EQ(readToExit(), "forced");

  // Getting to the choice again proves that the bad end kept step 3, as the object with the choice
  // exists in no other step.
  openSecretRoom();
  choose("逃げる");
  EXPECT_EQ(readToExit(), "complete");
  EXPECT_TRUE(record("part").isCleared);
}

TEST_F(SurveyPlay, HintsOpenInOrderForAVideoOrWithTheAdRemoval) {
  start();
  open("scene.survey_room");
  tap(frame("btn_hint_ja"));
  // The second hint is tried before the first is open, so the answer is a notice about the order
  // and not an ad.
  tap(text("ヒントを見る").nth(1));
  waitFor(text("上から順に"));
  tap(text("閉じる"));
  tap(text("ヒントを見る").nth(0));
  tap(text("CMを見る"));
  waitFor(text("時計を調べよう。"));
  wait(1s);
  screenshot("survey_hints");

  // The first hint is open now and its button is gone, so the one button left belongs to the
  // second.
  tap(text("ヒントを見る"));
  tap(text("ショップへ"));
  waitForScene("scene.vantor_product_shop");
  player().productItemBag().add({.itemId = "広告撤去"});
  tap(frame("btn_back"));
  waitForScene("scene.survey_room");
  // With the removal in the bag the hint opens at once, without the question about a video.
  tap(text("ヒントを見る"));
  EXPECT_TRUE(sees(text("答えは7。")));
  tap(frame("btn_close"));
  tap(frame("btn_back"));
  EXPECT_EQ(exit, "back");
}

TEST_F(SurveyPlay, TheTenthFloorDrawnBringsAnAdThatComesBackFromTheShopOnlyOnce) {
  start();
  record("part").progressId = 2;
  define("lines", R"([{"lineId": "広告用会話_アカリ_初期", "pages": [{"text": "お知らせです"}]}])");
  define("survey_hints",
         R"([{"partId": "part", "hints": [{"progressId": 2, "text": "二階へ。"}]}])");
  open("scene.survey_map");
  const auto visitShop = [this](const std::string& link) {
    tap(text(link));
    waitForScene("scene.vantor_product_shop");
    wait(2s);
    tap(frame("btn_back"));
    waitForScene("scene.survey_map");
    wait(2s);
  };
  // Opening the map draws the first floor, so the nine taps here draw the second to the tenth. The
  // check stands before the tap, which means that nine floors have passed without an ad when the
  // last one is drawn.
  for (int drawn = 2; drawn <= 10; ++drawn) {
    EXPECT_FALSE(ui().ads.isBlocked()) << drawn;
    tap(frame("1f_ja"));
    wait(500ms);
  }
  visitShop("広告撤去する");
  // The first visit to the shop began in the ad, so the ad is there again on return and has to be
  // closed.
  EXPECT_TRUE(sees(frame("ad_frame")));
  tap(frame("btn_close"));

  tap(frame("btn_hint_ja"));
  tap(text("ヒントを見る"));
  visitShop("ショップへ");
  // This visit began in the hint list, so the list comes back and the ad that was closed before
  // does not.
  EXPECT_FALSE(sees(frame("ad_frame")));
  EXPECT_TRUE(canTap(text("ヒントを見る")));
}

TEST_F(SurveyPlay, APartWithoutItsRecordsReturnsToTheList) {
  start();
  enter(SURVEY_SCENE, "gone");
  // Missing records end the scene as they do in a story, with "forced" and a warning.
  EXPECT_EQ(readToExit(), "forced");
  EXPECT_TRUE(logged.takeWarning("fixedGimmickListsが設定されていません"));
}

TEST_F(SurveyPlay, TheDevelopersKeyWalksThroughAShippedInvestigation) {
  configure("__isDebug", "true");
  startAt("scene.empty");
  enter(SURVEY_SCENE, "part_0_survey_1");
  // The tutorial is not cleared beforehand here, so the debug walk has to wait until it has run.
  waitUntil([this] { return player().tutorial().isClear("first_survey"); }, "the tutorial");
  readUntil([this] { return canTap(frame("living_owl")); });
  screenshot("survey_room");
  EXPECT_EQ(readToExit(), "complete");
}

}  // namespace
}  // namespace zq
