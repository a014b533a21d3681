// The player's profile: name and icon.
#include "scene/club_room/user_profile.hpp"

#include "model/achievement.hpp"
#include "model/character.hpp"
#include "model/user.hpp"
#include "support/driver.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {
namespace {

// Opens the profile as an overlay on a blank screen and edits it against a test server that can
// drop, refuse or answer a request with a chosen body. The tests follow an edit from the popup
// through the save to the notice shown, the log and the player's data. Server faults are set
// before the tap or the opening that sends the request they should hit.
class UserProfilePlay : public Play {
protected:
  void open() {
    game().showOverlay(USER_PROFILE_SCENE);
    waitForScene(USER_PROFILE_SCENE.name);
    wait(300ms);
  }

  // Needs the edit popup open: the test's own tap on "編集" opens it, and the tap on the same word
  // here leads on to the icons.
  void chooseMimi() {
    tap(text("編集"));
    wait(300ms);
    screenshot("profile_icons");
    tap(frame(*player().characters().findByCharaId("ミミ")->icon));
  }

  // Runs while the fixture is built, so each test body begins with the game already started.
  View& view = startBlank();
};

TEST_F(UserProfilePlay, ANameAndAnIconAreSavedOnTheServerAfterAFailedTry) {
  open();
  screenshot("profile");
  tap(text("編集"));
  chooseMimi();
  tap(frame("text_field"));
  type("星野");
  screenshot("profile_edit");
  // Ads are blocked while the popup is open; the check after the save sees them allowed again.
  EXPECT_TRUE(ui().ads.isBlocked());

  // The name and the icon are entered once and must outlast each failed try below, since the last
  // save sends them without another entry.
  server.drop("/profile");
  tap(text("保存する"));
  waitFor(text("プロフィールの編集に失敗しました"));
  tap(text("閉じる"));
  // A refusal is told in the dictionary's words for its code, and a code it lacks as it stands.
  server.heal();
  server.refuse("/profile", "invalid-user-name");
  tap(text("保存する"));
  waitFor(text("ユーザー名は1文字以上、20文字以内で\n入力してください。"));
  tap(text("閉じる"));
  server.heal();
  server.refuse("/profile", "what-is-this");
  tap(text("保存する"));
  waitFor(text("what-is-this"));
  wait(300ms);
  screenshot("profile_refused");
  EXPECT_TRUE(logged.takeWarning("what-is-this"));
  tap(text("閉じる"));
  // A refusal without a code is told as the general error, never as an empty notice.
  server.heal();
  server.answer("/profile", 400, "{}");
  tap(text("保存する"));
  waitFor(text("エラーが発生しました。"));
  tap(text("閉じる"));
  server.heal();
  tap(text("保存する"));
  // A successful save ends in a notice too, and the popup is gone once that is closed.
  tap(text("閉じる"));
  waitUntilGone(text("保存する"));
  EXPECT_TRUE(sees(text("星野")));
  EXPECT_FALSE(ui().ads.isBlocked());

  // After a new start the values come from what was saved, not from the popup.
  startBlank();
  EXPECT_EQ(player().user().userName(), "星野");
  EXPECT_EQ(player().user().getIconCharaId(), "ミミ");
}

TEST_F(UserProfilePlay, ASaveAnsweredForAnotherAccountIsToldInTheGamesWords) {
  open();
  tap(text("編集"));
  tap(frame("text_field"));
  type("星野");
  // One above the player's own id, so the answer belongs to someone else whatever id the player
  // has.
  const long other = std::stol(player().user().id()) + 1;
  server.answer("/profile", 200,
                fmt::format(R"({{"user": {{"id": {}, "userName": "他人"}}}})", other));
  tap(text("保存する"));
  waitFor(text("別のアカウントの情報が届いたため、"));
  wait(300ms);
  screenshot("profile_other_account");
  EXPECT_FALSE(sees(text(User::ERR_OTHER_ACCOUNT)));
  EXPECT_TRUE(logged.takeWarning("another account"));
  tap(text("閉じる"));
  wait(500ms);
  EXPECT_TRUE(canTap(text("保存する")));
  EXPECT_NE(player().user().userName(), "他人");
}

TEST_F(UserProfilePlay, ACancelledChoiceIsForgottenAndTheServerJudgesTheName) {
  open();
  tap(text("編集"));
  chooseMimi();
  tap(text("キャンセル"));
  waitUntilGone(text("保存する"));
  tap(text("編集"));
  tap(text("保存する"));
  tap(text("閉じる"));
  wait(1s);
  // Cancelling sent nothing, so the first request is that of the later save, and it must not carry
  // the icon chosen before.
  EXPECT_FALSE(server.requests("/profile").at(0).has("charaId"));
  // A successful save would have closed the popup, so the button still being there shows that this
  // one was not accepted.
  EXPECT_TRUE(canTap(text("保存する")));
}

TEST_F(UserProfilePlay, TheIconsGiveAwayNobodyWhomTheStoryStillHides) {
  Characters& characters = player().characters();
  characters.findByCharaId("ノア")->isIntroduced = true;
  open();
  tap(text("編集"));
  tap(text("編集"));
  wait(300ms);
  screenshot("profile_guises");
  for (const auto& [id, isOffered] :
       {std::pair{"ネムリ", false}, {"謎の声", true}, {"ノア", true}, {"謎の少女", false}}) {
    // With ノア marked as introduced, the icon of ノア is offered and that of 謎の少女 is not, while 謎の声
    // is offered and ネムリ is not.
    EXPECT_EQ(sees(frame(*characters.findByCharaId(id)->icon)), isOffered) << id;
  }
}

TEST_F(UserProfilePlay, AnotherPlayersAchievementsAreNotShown) {
  Achievements& achievements = player().achievements();
  achievements.data = {{.id = "theirs", .achievedDate = "2024-01-01 00:00:00"}};
  achievements.dataUserId = "someone else";
  // Dropped before the profile opens, so that no new answer can replace the other user's data.
  server.drop("/achievementHistories");
  open();
  EXPECT_TRUE(sees(text("実績を所持していません")));

  // Nothing is tapped from here on: the open profile has to take in the player's own history by
  // itself.
  server.answer("/achievementHistories", 200, R"([
    {"achievement": {"id": "mine"}, "date": "2024-06-01 00:00:00"}])");
  waitFor(frame("icon_1st"));
}

}  // namespace
}  // namespace zq
