// The story screen: reading, answering, bad ends and section ads.
#include "model/character.hpp"
#include "model/product_item_bag.hpp"
#include "model/tutorial.hpp"
#include "support/help_pages.hpp"
#include "support/part_play.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {
namespace {

// The tables are small enough that each test knows which line comes next. They are defined on a
// running game, so a test that restarts calls start() again, while the player's progress stays
// saved.
class StoryPlay : public PartPlay {
protected:
  /// A story of two sections: an introduction, then a question.
  void start(bool hasAd = false) {
    startAt("scene.empty");
    define("lines", R"([
      {"lineId": "intro", "pages": [{"text": "はじまり", "pci": "ホロ"}, {"text": "自己紹介のあと"}]},
      {"lineId": "ask", "pages": [{"text": "第二節", "bg": "bedroom.jpg"}]},
      {"lineId": "no", "pages": [{"text": "ちがう"}]}, {"lineId": "yes", "pages": [{"text": "あたり"}]}])");
    define("choices", R"([{"choiceId": "q", "question": "だれに声をかける？", "choices": [
      {"text": "正しい答え", "reactionLineId": "yes", "isCorrect": true, "friendPoint": 1, "charaIcon": "9_sudachi_1"},
      {"text": "まちがった答え", "reactionLineId": "no"},
      {"text": "危ない答え", "reactionLineId": "no", "isBadEnd": true}]}])");
    // The placeholder takes hasAd as true or false, and it belongs to section two: the ad comes
    // after the introduction and before the question.
    define("stories", zq::fill(R"([{"partId": "part", "itemIds": ["latch"], "sections": [
      {"sectionId": 1, "contents": [{"lineId": "intro"}]},
      {"sectionId": 2, "watchAdAtFirst": %s, "contents": [{"lineId": "ask", "choiceId": "q"}]}]}])",
                               hasAd));
  }

  void answer(const std::string& choice) {
    readUntil(text("だれに声をかける？"));
    // Answers do not react during the first second after the question appears, so an earlier tap
    // would be lost.
    wait(1s);
    tap(text(choice));
  }
};

TEST_F(StoryPlay, TheFirstPartOfTheGameReadsToItsEnd) {
  configure("__isDebug", "true");  // Enter then answers the choices.
  startAt("scene.empty");
  enter(STORY_SCENE, "part_0_story_1");
  wait(3s);
  screenshot("story_opening");
  EXPECT_EQ(readToExit(), "complete");
  EXPECT_TRUE(record("part_0_story_1").isCleared);
}

TEST_F(StoryPlay, AWrongAnswerAsksAgainAndAReplayCanBeSkipped) {
  start();
  enter(STORY_SCENE, "part");
  // The skip button is missing on a first reading and appears in the replay at the end of this
  // test.
  EXPECT_FALSE(sees(frame("btn_skip")));
  readUntil(text("誕生日"));
  readUntil(text("だれに声をかける？"));
  // The first choice opens a help popup over the answers. Escape closes it, and the tutorial step
  // must count as done from then on.
  pressKey("escape");
  wait(2300ms);
  EXPECT_TRUE(player().tutorial().isClear("first_choice"));
  readUntil([this] { return canTap(text("まちがった答え")); });
  screenshot("story_choice");
  tap(frame("btn_item"));
  waitFor(frame("ad_rectangle"));
  wait(300ms);
  screenshot("story_evidence");
  EXPECT_FALSE(canTap(frame("btn_back"))) << "nothing below the evidence list takes a tap";
  EXPECT_THAT(coveredButtons(), testing::ElementsAre());
  tap(frame("btn_close"));
  wait(300ms);
  answer("まちがった答え");
  // Long enough for the effect of the wrong answer to be showing, and short enough that its
  // reaction line has not begun.
  wait(600ms);
  screenshot("story_wrong");
  EXPECT_FALSE(canTap(frame("btn_back")));
  EXPECT_TRUE(ui().ads.isBlocked()) << "no interstitial over the answer's effect";
  readUntil(text("ちがう"));
  wait(400ms);
  EXPECT_FALSE(ui().ads.isBlocked());
  answer("正しい答え");
  EXPECT_EQ(readToExit(), "complete");

  enter(STORY_SCENE, "part");
  wait(1s);
  // In the first run the profile came between these two pages. Here a single Enter leads straight
  // from one to the other.
  pressKey("enter");
  EXPECT_TRUE(sees(text("自己紹介のあと"))) << "nobody is introduced twice";
  tap(frame("btn_skip"));
  EXPECT_TRUE(sees(text("第二節")));
}

TEST_F(StoryPlay, TheClubRoomButtonOfTheFirstChoicesHelpOnlyClosesItAndTheStoryGoesOn) {
  start();
  enter(STORY_SCENE, "part");
  readUntil(text("誕生日"));
  readUntil(text("だれに声をかける？"));
  wait(2300ms);
  // Turns to the help page that has the club room button on it.
  tap(text("次へ"));
  tapAButtonThatOnlyClosesThePages(*this, "部室へ", STORY_SCENE.name, "story_choice_bond_help");
  answer("正しい答え");
  EXPECT_EQ(readToExit(), "complete");
}

TEST_F(StoryPlay, AProfileWaitsUntilItsLineHasBeenReadWhole) {
  start();
  enter(STORY_SCENE, "part");
  // The first tap completes the line while it is still being written out. Only the second one
  // moves on, and that opens the profile.
  tapOver(text("はじまり"));
  wait(500ms);
  EXPECT_FALSE(sees(text("誕生日")));
  EXPECT_TRUE(sees(text("はじまり")));
  tapOver(text("はじまり"));
  waitFor(text("誕生日"));
}

TEST_F(StoryPlay, AProfileAfterABlackFadeWaitsToo) {
  startAt("scene.empty");
  define("lines", R"([{"lineId": "intro", "pages": [
      {"text": "暗転のあとのとても長い自己紹介です", "pci": "ホロ", "isBlackFade": true},
      {"text": "自己紹介のあと"}]}])");
  define("stories", R"([{"partId": "part", "sections": [
      {"sectionId": 1, "contents": [{"lineId": "intro"}]}]}])");
  enter(STORY_SCENE, "part");
  // The fade has to be over before the key is pressed. The text is long so that it is still being
  // written at that moment.
  wait(1600ms);
  pressKey("enter");
  wait(500ms);
  EXPECT_FALSE(sees(text("誕生日")));
  pressKey("enter");
  waitFor(text("誕生日"));
}

TEST_F(StoryPlay, AProfileInARoomWaitsToo) {
  startAt("scene.empty");
  // Otherwise the tutorial of the first investigation would come up over the room.
  player().tutorial().clear("first_survey");
  enter(SURVEY_SCENE, "part_0_survey_1");
  wait(3s);
  tap(frame("living_yuzu_1"));
  wait(300ms);
  const Finder line = text("あたしがユズで");
  tapOver(line);
  wait(500ms);
  screenshot("room_profile_1");
  EXPECT_FALSE(sees(text("誕生日")));
  tapOver(line);
  waitFor(text("誕生日"));
}

TEST_F(StoryPlay, ABadEndLeavesUnclearedAndTheNextRunResumesAtItsSection) {
  start();
  player().tutorial().clear("first_choice");
  enter(STORY_SCENE, "part");
  readUntil(text("だれに声をかける？"));
  // Tapped too early on purpose: the answer stays on screen and the bad end does not begin.
  tap(text("危ない答え"));
  EXPECT_TRUE(sees(text("危ない答え"))) << "the answers wait a second";
  answer("危ない答え");
  readUntil(text("BAD END"));
  wait(1100ms);
  tapAt(0, 0);
  EXPECT_EQ(exit, "forced");

  // A new start of the game, so the place to resume at comes from the saved record.
  start();
  EXPECT_FALSE(record("part").isCleared);
  enter(STORY_SCENE, "part");
  EXPECT_TRUE(sees(text("第二節")));
  tap(frame("btn_back"));
  EXPECT_EQ(exit, "back");
  // The last argument asks to start over, which brings back the first line instead of section two.
  enter(STORY_SCENE, "part", true);
  EXPECT_TRUE(sees(text("はじまり")));
}

TEST_F(StoryPlay, ASectionAdIsAskedForAgainOnResumingUnlessAdsAreRemoved) {
  start(true);
  enter(STORY_SCENE, "part");
  readUntil(text("CMを見る"));
  wait(300ms);
  screenshot("story_ad");
  EXPECT_TRUE(ui().ads.isBlocked());
  tap(text("CMを見る"));
  // The text and the close button must both be there, since the button counts only once the video
  // has been watched.
  waitUntil([this] { return canTap(text("閉じる")) && sees(text("ご視聴")); }, "the video", 60s);
  tap(text("閉じる"));
  waitFor(text("第二節"));
  EXPECT_FALSE(ui().ads.isBlocked());

  // Leaving and entering again resumes at section two, whose ad has to be asked for again even
  // though it was already watched.
  tap(frame("btn_back"));
  enter(STORY_SCENE, "part");
  tap(text("ショップへ"));
  wait(1s);
  // The removal is put straight into the bag while the shop is open. On return the story goes on
  // without a video.
  player().productItemBag().add({.itemId = "広告撤去"});
  tap(frame("btn_back"));
  waitFor(text("第二節"));
}

TEST_F(StoryPlay, APartWithoutAStoryReturnsToTheList) {
  startAt("scene.empty");
  enter(STORY_SCENE, "gone");
  // A missing part ends as "forced" with a warning, so the player is not left on an empty screen.
  EXPECT_EQ(readToExit(), "forced");
  EXPECT_TRUE(logged.takeWarning("ストーリーが見つかりません"));
}

}  // namespace
}  // namespace zq
