// The journal: stills, stories, costumes and where to get them.
#include "scene/club_room/journal.hpp"

#include <nlohmann/json.hpp>

#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/game_manager.hpp"
#include "model/item_bag.hpp"
#include "model/still.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "scene/club_room/locker_room.hpp"
#include "scene/club_room/mall.hpp"
#include "scene/kizuna_questionnaire.hpp"
#include "scene/reward_receive_popup.hpp"
#include "scene/self_ad_action.hpp"
#include "scene/vantor_product_shop.hpp"
#include "support/part_play.hpp"
#include "util/audio_manager.hpp"

namespace zq {
namespace {

// Walks through the journal and the locker room: reading stories, buying levels, wearing and
// exchanging costumes. Each test prepares the player's bag, logs or money through the models, or
// replaces a catalogue, and then opens the scene. The order matters: the journal reads its
// catalogues when it is shown, while the costumes need a new start, which openLevelPage() takes
// care of. Restarts replace the player, so the helpers look up characters and logs anew on each
// call.
class JournalPlay : public PartPlay {
protected:
  // The game has to be running before player() can be changed, hence the start on an empty scene.
  JournalPlay() {
    startAt(EMPTY_SCENE.name);
    player().gameManager().setUnlockFriendCharas({"アカリ", "ソウマ", "ミミ"});
  }

  // Wraps the records as the file's whole data, so the shipped entries are not seen beside them.
  // Call it before open().
  void patch(const std::string& path, const std::string& records) {
    dir.write("patches/" + path, R"({"data": [)" + records + "]}");
    game().files.usePatches(dir.path() / "patches");
  }

  // Without a character, as in open({}), the journal begins with the choice of one.
  void open(JournalParams params = {.characterId = "アカリ"}) {
    game().gotoScene2(JOURNAL_SCENE, params);
    waitForScene(JOURNAL_SCENE.name);
  }

  // Lets a change of page settle first, so the picture does not catch it halfway.
  void look(const std::string& shot) {
    wait(400ms);
    screenshot(shot);
  }

  void closePopup() {
    tap(frame("btn_close"));
    wait(300ms);
  }

  /// Akari's everyday clothes get a second story level at 1000 points, and their page opens.
  void openLevelPage(int secondLevel, int money) {
    // The costumes are read at start-up: a patch must come with the next one.
    Json costumes = Json::parse(*game().files.load("json/costumes.json"));
    for (Json& costume : costumes["data"]) {
      // Only this costume is extended. With a secondLevel of 2 it follows level 1 directly; with 3
      // it leaves a gap.
      if (costume["costumeId"] == "アカリ_body_basic") {
        costume["levels"].push_back(
            {{"level", secondLevel}, {"pointCondition", 1000}, {"characterStoryId", "アカリ_1"}});
      }
    }
    // Published on the server first, so that the start below picks up the new catalogue.
    server.publish("init", "json/costumes.json", costumes.dump());
    startAt(EMPTY_SCENE.name);
    // Given after the restart, since the level page is reached through an owned costume.
    player().itemBag().putInCostume("アカリ_body_basic", 1);
    setMoney(money);
    open();
    tap(text("ストーリー付き衣装"));
    tap(text("ストーリー開放").nth(0));
  }

  void setMoney(int money) {
    // Adds the difference: holding 500 and wanting 299 adds -201. A failed assertion only leaves
    // this helper, and the calling test runs on.
    ASSERT_FALSE(player().wallet().add({.money = money - player().wallet().money()}).isError);
  }
  Character& akari() { return *player().characters().findByCharaId("アカリ"); }
  const CharacterLog& log() { return player().characterLogs().findByCharaId("アカリ"); }
};

// Counts the log's cache hits for each catalogue. The first showing puts the files into the cache,
// so a second reading appears as one more hit.
TEST_F(JournalPlay, EveryShowingReadsItsCataloguesAgain) {
  open({});
  // Leaves the journal, so that the second open() is a new showing.
  game().gotoScene2(EMPTY_SCENE);
  waitForScene(EMPTY_SCENE.name);
  const auto reads = [this] {
    std::vector<int> counts;
    for (const char* file : {"character_story", "costumes", "stills", "fukubiki_boxes"}) {
      counts.push_back(logged.count(fmt::format("キャッシュにヒットしました  json/{}.json", file)));
    }
    return counts;
  };
  const std::vector<int> before = reads();
  open({});
  const std::vector<int> after = reads();
  for (size_t file = 0; file < before.size(); ++file) {
    EXPECT_GT(after[file], before[file]) << file;
  }
}

// Follows the links between the pages: from a still that is not owned to the story that gives it,
// and from that locked story to the costume that unlocks it.
TEST_F(JournalPlay, TheWhereToGetListLeadsFromAStillToItsStoryAndOnToACostume) {
  open({});
  look("journal_select");
  tap(frame(*akari().icon));
  look("journal_stories");
  tap(frame("btn_info").nth(0));
  look("journal_story_detail");
  // A still not yet owned is covered less in the story's detail than in the journal.
  EXPECT_EQ(waitFor(frame("thumbnail_cover")).xScale, 0.6);
  closePopup();

  tap(text("スチル"));
  look("journal_stills");
  EXPECT_EQ(waitFor(frame("thumbnail_cover")).xScale, 0.9);
  tap(frame("thumbnail_cover").nth(0));
  look("journal_sources");
  tap(text("キャラストーリーページへ"));
  wait(300ms);
  tap(text("最初の謎"));
  tap(text("衣装ページへ"));
  look("journal_costumes");
  tap(frame("btn_info").nth(0));
  look("journal_costume_detail");
  EXPECT_TRUE(sees(text("Lv.1 「最初の謎」")));
  closePopup();

  // Back leads to the choice of characters, where another one's page can be opened.
  tap(frame("btn_back"));
  tap(frame(*player().characters().findByCharaId("ミミ")->icon));
  EXPECT_TRUE(sees(text("ストーリー開放")));
}

// The player is one short of the price, visits the shop and comes back to the same page, which has
// to show the new amount and let the story be bought.
TEST_F(JournalPlay, AStoryIsBoughtAfterAVisitToTheShopAndTheListKnowsItAtOnce) {
  player().itemBag().putInCostume("アカリ_body_basic", 1);
  // The level costs 300, so 299 is the largest amount that still fails.
  setMoney(299);
  open();
  tap(text("ストーリー付き衣装"));
  tap(text("ストーリー開放").nth(0));
  look("journal_level");
  EXPECT_TRUE(sees(text("300")));
  tap(text("ストーリー開放"));
  waitFor(text("マネーが足りません"));
  tap(text("ショップへ"));
  waitForScene(VANTOR_PRODUCT_SHOP_SCENE.name);
  EXPECT_EQ(player().wallet().money(), 299);

  setMoney(300);
  tap(frame("btn_back"));
  waitForScene(JOURNAL_SCENE.name);
  look("journal_level_again");
  // The page is built anew from the wallet and does not show the amount from before the visit.
  EXPECT_FALSE(sees(text("299")));
  tap(text("ストーリー開放"));
  tap(text("閉じる"));
  waitForScene(REWARD_RECEIVE_POPUP_SCENE.name);
  EXPECT_EQ(player().wallet().money(), 0);
  game().hideOverlay();
  // The list has to have the story at once, without the journal being reopened.
  tap(text("キャラストーリー"));
  tap(text("最初の謎"));
  waitForScene(STORY_SCENE.name);
}

// The page behind the message is already up to date: 1234 - 300 = 934 is left, and the next level
// costs 1000 - 300 = 700.
TEST_F(JournalPlay, AnUnlockShowsTheNextLevelsPriceAndTheMoneyLeftBeforeItsMessage) {
  openLevelPage(2, 1234);
  EXPECT_TRUE(sees(text("300")));
  tap(text("ストーリー開放"));
  waitFor(text("ストーリーを開放しました"));
  EXPECT_TRUE(sees(text("700")));
  EXPECT_TRUE(sees(text("934")));
  EXPECT_FALSE(sees(text("1234")));
  look("journal_level_unlocked");
  tap(text("閉じる"));
  waitForScene(REWARD_RECEIVE_POPUP_SCENE.name);
  EXPECT_EQ(player().wallet().money(), 934);
}

TEST_F(JournalPlay, ALevelPageWithNoNextLevelSaysThatAllIsUnlocked) {
  // Level 2 is missing, so that level 1 has no next level though it is not the last.
  openLevelPage(3, 300);
  tap(text("ストーリー開放"));
  tap(text("閉じる"));
  waitForScene(REWARD_RECEIVE_POPUP_SCENE.name);
  game().hideOverlay();
  wait(500ms);

  tap(text("ストーリー開放").nth(0));
  // The page looks as if there were something to buy; only the attempt brings the message.
  waitFor(text("必要なマネー"));
  look("journal_level_none");
  EXPECT_FALSE(sees(text("全てのストーリーを解放済みです。")));
  tap(text("ストーリー開放"));
  // The purchase above left no money, yet the answer is that all is unlocked and not that money is
  // lacking, so the level is looked up first.
  waitFor(text("全てのストーリーを解放済みです。"));
  // Still the 300 points of the first purchase: the second attempt paid nothing in.
  EXPECT_EQ(player().itemBag().costumeBag.findByCostumeId("アカリ_body_basic")->point, 300);
}

TEST_F(JournalPlay, AnAnnouncementOpensTheNamedCharactersPage) {
  execClubRoomAdAction(game(), "scene=club_room.journal&characterId=アカリ");
  waitForScene(JOURNAL_SCENE.name);
  EXPECT_TRUE(canTap(text("最初の謎")));
}

TEST_F(JournalPlay, AStoryGrantsItsStillOnceAndAlwaysAsksTheQuestionnaire) {
  // Puts the story in the log directly, so no costume has to be bought for it.
  player().characterLogs().addCharacterStory("アカリ", "アカリ_1");
  open();
  // The first reading brings the reward and then the questionnaire, the second one only the
  // questionnaire.
  for (const std::string first :
       {REWARD_RECEIVE_POPUP_SCENE.name, KIZUNA_QUESTIONNAIRE_SCENE.name}) {
    tap(text("最初の謎"));
    // Any overlay ends the reading; the next line checks that it is the expected one.
    readUntil([this] { return !game().scenes.overlayId().empty(); });
    waitForScene(first);
    if (first == REWARD_RECEIVE_POPUP_SCENE.name) {
      game().hideOverlay();
      waitForScene(KIZUNA_QUESTIONNAIRE_SCENE.name);
    }
    closePopup();
    waitForScene(JOURNAL_SCENE.name);
  }
  // Two readings, one entry.
  EXPECT_THAT(log().stills, testing::ElementsAre("アカリ_1"));
  EXPECT_EQ(ui().bgm.currentAudioSource(), "audio/bgm/tantei_prologue4.mp3");
  tap(text("スチル"));
  tap(text(Stills::load(game().files).findById("アカリ_1")->name));
  look("journal_still");
  // The opened still lies over the tabs.
  EXPECT_FALSE(canTap(text("スチル")));
}

// Having received a story is not enough when it names a part as its condition. The tap then
// explains the lock and does not open the story.
TEST_F(JournalPlay, AReceivedStoryStaysLockedUntilItsPartIsCleared) {
  patch("json/character_story.json",
        R"({"characterStoryId": "s", "characterId": "アカリ", "level": 1,
    "partId": "bond_akari_1", "name": "秘密", "partIdCondition": "part_0_story_1"})");
  player().characterLogs().addCharacterStory("アカリ", "s");
  open();
  tap(text("秘密"));
  waitFor(text("ストーリーロック"));
  look("journal_lock");
  tap(text("閉じる"));

  // Changes the progress record in place; the journal is opened again to take it in.
  record("part_0_story_1").isCleared = true;
  open();
  tap(text("秘密"));
  waitForScene(STORY_SCENE.name);
  tap(frame("btn_back"));
  waitForScene(JOURNAL_SCENE.name);
  EXPECT_TRUE(canTap(text("秘密")));
}

// A small story of its own, with one question whose only choice is a bad end. After the tap on BAD
// END the scene stays, and the back button still leads to the journal.
TEST_F(JournalPlay, ABadEndInABondStoryLeavesThePlayerOnTheStoryScreen) {
  define("lines", R"([{"lineId": "ask", "pages": [{"text": "どうする？"}]},
    {"lineId": "no", "pages": [{"text": "しまった"}]}])");
  define("choices", R"([{"choiceId": "q", "question": "どうする？", "choices": [
    {"text": "逃げる", "reactionLineId": "no", "isBadEnd": true}]}])");
  define("stories", R"([{"partId": "bond_bad", "sections": [
    {"sectionId": 1, "contents": [{"lineId": "ask", "choiceId": "q"}]}]}])");
  patch("json/character_story.json",
        R"({"characterStoryId": "s", "characterId": "アカリ", "level": 1,
    "partId": "bond_bad", "name": "危ない橋"})");
  // Marked as seen, so that the explanation of the first choice does not come between.
  player().tutorial().clear("first_choice");
  player().characterLogs().addCharacterStory("アカリ", "s");
  open();
  tap(text("危ない橋"));
  waitForScene(STORY_SCENE.name);
  readUntil([this] { return canTap(text("逃げる")); });
  wait(1s);
  tap(text("逃げる"));
  readUntil(text("BAD END"));
  // The bad end is given time to take a tap before it is dismissed.
  wait(1100ms);
  tapAt(0, 0);
  wait(1s);
  EXPECT_EQ(game().scenes.currentId(), STORY_SCENE.name);
  EXPECT_FALSE(sees(text("BAD END")));
  tap(frame("btn_back"));
  waitForScene(JOURNAL_SCENE.name);
}

// Two bodies and one hair are owned. The body is worn over a restart, then one of each is
// exchanged, which also takes the worn body off.
TEST_F(JournalPlay, AWornCostumeLastsOverARestartUntilItIsExchanged) {
  player().itemBag().putInCostume("アカリ_body_festive", 2);
  player().itemBag().putInCostume("アカリ_hair_festive", 1);
  open();
  tap(frame("btn_change_costume"));
  waitForScene(LOCKER_ROOM_SCENE.name);
  look("locker_room");
  tap(text("体"));
  tap(text("着せ替えする"));
  startAt(EMPTY_SCENE.name);
  // Only the body has changed; hair and accessory are still the basic ones.
  EXPECT_THAT(akari().currentSkins,
              testing::ElementsAre("hair_basic", "body_festive", "accessory_basic"));

  game().gotoScene2(LOCKER_ROOM_SCENE, {.charaId = "アカリ"});
  tap(frame("btn_exchange"));
  // Nothing is selected yet, so this asks for a selection and exchanges nothing.
  tap(text("変換する"));
  waitFor(text("交換するものを選択して下さい。"));
  tap(text("閉じる"));
  tap(frame("icon_check_list").nth(0));
  tap(frame("icon_check_list").nth(1));
  look("exchange");
  // The selection spans both tabs, so switching to the body must not lose the other choice.
  tap(text("体"));
  tap(text("変換する"));
  waitFor(text("本当に変更しても"));
  tap(text("変換する"));
  look("exchange_result");
  closePopup();
  // One of the two bodies is left, and it is no longer marked.
  EXPECT_EQ(findAll(frame("icon_check_list")).size(), 1u);
  EXPECT_FALSE(sees(frame("icon_clear")));
  tap(text("髪"));
  EXPECT_TRUE(sees(text("所持品はありません")));
  tap(text("キャンセル"));
  wait(300ms);
  EXPECT_EQ(findAll(text("着せ替えする")).size(), 1u);

  startAt(EMPTY_SCENE.name);
  const Costumes costumes = Costumes::load(game().files);
  const Costume& body = *costumes.findByCostumeId("アカリ_body_festive");
  const Costume& hair = *costumes.findByCostumeId("アカリ_hair_festive");
  // The worn skin falls back to the basic one although a copy of the festive body is still owned.
  EXPECT_EQ(akari().getSkinByCostumeType(CostumeType::body), "body_basic");
  EXPECT_EQ(player().itemBag().costumeBag.howManyNumber(body.costumeId), 1);
  // Both costumes may turn into the same present. If they do, 3 and 2 add up to 5; if not, only
  // the body's 3 count here.
  EXPECT_EQ(player().itemBag().presentBag.howManyNumber(body.presentId),
            body.presentNum + (hair.presentId == body.presentId ? hair.presentNum : 0));
}

TEST_F(JournalPlay, AnAnnouncementThatNamesACostumeOffersItInTheLockerRoom) {
  // An announcement may give the costume as a JSON object or as a bare id, and both must open the
  // same confirmation.
  for (const char* costume : {R"({"costumeId": "アカリ_hair_festive"})", "アカリ_hair_festive"}) {
    SCOPED_TRACE(costume);
    // Leaves the locker room between the two, so the second confirmation cannot be the first one
    // still open.
    game().gotoScene2(EMPTY_SCENE);
    waitForScene(EMPTY_SCENE.name);
    execClubRoomAdAction(game(),
                         std::string("scene=club_room.locker_room&presentCostume=") + costume);
    waitForScene(LOCKER_ROOM_SCENE.name);
    waitFor(text("衣装確認"));
  }
  look("locker_confirm_announced");
}

// Refuses the costume in the first round and puts it on in the second.
TEST_F(JournalPlay, ACostumeJustWonIsOfferedAndCancellingGoesBack) {
  int backs = 0;
  for (const char* answer : {"キャンセル", "着せ替えする"}) {
    // In the second round this also proves that cancelling changed nothing.
    EXPECT_EQ(akari().getSkinByCostumeType(CostumeType::hair), "hair_basic");
    game().gotoScene2(LOCKER_ROOM_SCENE,
                      {.presentCostumeId = "アカリ_hair_festive", .onBack = [&] { ++backs; }});
    waitForScene(LOCKER_ROOM_SCENE.name);
    look("locker_confirm");
    tap(text(answer));
    waitUntilGone(text("衣装確認"));
  }
  // Only the cancelled round went back; putting the costume on stays in the locker room.
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(akari().getSkinByCostumeType(CostumeType::hair), "hair_festive");
}

// The costume is Akari's in both cases, but the way back follows the character given to the locker
// room. Without one, the journal shows no character's page.
TEST_F(JournalPlay, WithoutItsOwnWayBackTheLockerRoomReturnsToTheJournalOfItsCharacter) {
  for (const auto& [chara, shown] : {std::pair{"ソウマ", true}, {"", false}}) {
    LockerRoomParams params{.presentCostumeId = "アカリ_hair_festive"};
    if (*chara) {
      params.charaId = chara;
    }
    game().gotoScene2(LOCKER_ROOM_SCENE, params);
    waitForScene(LOCKER_ROOM_SCENE.name);
    tap(text("キャンセル"));
    tap(frame("btn_back"));
    waitForScene(JOURNAL_SCENE.name);
    // The page of the costume's owner would list "最初の謎".
    EXPECT_EQ(sees(text("キャラストーリー")), shown) << chara;
    EXPECT_FALSE(sees(text("最初の謎"))) << chara;
  }
}

}  // namespace
}  // namespace zq
