#include "scene/home.hpp"

#include "config/settings.hpp"
#include "core/random.hpp"
#include "model/character.hpp"
#include "model/early_clear_bonus.hpp"
#include "model/episode.hpp"
#include "model/game_manager.hpp"
#include "model/part_unlock_condition.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/container_scene.hpp"
#include "scene/reward_receive_popup.hpp"
#include "scene/self_ad_action.hpp"
#include "scene/story_links.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/home.hpp"
#include "view/login_bonus.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"
#include "view/self_ads.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

/// Two chains greet the player side by side: the daily bonus, then the announcements; and the
/// early-clear reward, the hint on the true end, then the request for a review.
class HomeScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    ui.bgm.play("audio/bgm/start_edm.mp3");
    title_.show();
    ui.ads.hideFooters();
  }

  void didShow() override {
    User& user = player.user();
    user.loginAnswered.connect(visit, [this](bool isLogin) { showLoginBonusPopup(isLogin); });
    showLoginBonusPopup(user.isLoggedIn());
    ui.ads.addBlocker(visit, "in_home");

    const auto conditions = PartUnlockCondition::load(player, MAIN_EPISODE);
    if (player.earlyClear().canReceivedReward() || game.settings.forceReceiveEarlyBonus) {
      receiveEarlyBonus();
    } else if (conditions.isCleared(PartUnlockCondition::TRUE_END)) {
      askForReview();
    } else {
      showTrueEndTutorial();
    }
  }

  void didHide() override {
    title_.hide();
    // Enter leaves the screen even while the bonus is up.
    loginBonus_.hide();
    ui.ads.showFooters();
  }

  bool onKey(const KeyEvent& key) override {
    if (!key.isPressOf("enter")) {
      return false;
    }
    gotoClubRoom();
    return true;
  }

  void gotoClubRoom() { game.gotoScene2(CLUB_ROOM_SCENE); }

  void showLoginBonusPopup(bool isLogin) {
    if (!isLogin) {
      return;
    }
    // A login without its date has no day to give a bonus for, but the player is still greeted.
    const auto loginDate = player.user().loginDate();
    if (!loginDate) {
      showSelfAds();
      return;
    }
    const LoginBonus* bonus = nullptr;
    player.db.transaction([&] {
      bonus = player.loginBonuses().getTodayBonus(*loginDate);
      if (bonus) {
        player.wallet().earn(bonus->reward);
      }
    });
    if (!bonus) {
      showSelfAds();
      return;
    }
    const auto members = player.characters().findByCharacterIds(
        ui.random.shuffle(player.gameManager().getUnlockCharas()));
    loginBonus_.show({.bonuses = player.loginBonuses().bonuses,
                      .todayBonus = *bonus,
                      .leftChara = members.size() > 1 ? members[1] : nullptr,
                      .rightChara = members.empty() ? nullptr : members[0],
                      .onHidden = visit.guard([this] { showSelfAds(); }),
                      .onSuccessRewardedVideo = [this, money = bonus->reward.money] {
                        player.wallet().earn({.money = money});
                        ui.modal.showNotice(visit, tr("デイリーボーナスが倍になりました！"));
                      }});
    game.analytics.logEvent("daily_bonus", {{"running_date", bonus->runningLoginDate}});
  }

  void showSelfAds() { game.homeAnnouncements().offer(selfAds_); }

  void receiveEarlyBonus() {
    ui.modal.show(visit, {.message = tr("早期ボーナスを受け取り中...")});
    // The wait message has no button, so the answer must be heard even if the screen has gone.
    player.earlyClear().receive(
        scope(),
        {.onSuccess = [this] { presentEarlyBonus(); },
         .onFailure =
             [this] { ui.modal.showNotice(visit, tr("早期ボーナスの受け取りに失敗しました")); }});
  }

  void presentEarlyBonus() {
    ui.modal.hide();
    std::vector<std::string> types;
    for (const EarlyClear::Reward& reward : EarlyClear::REWARD_LIST) {
      types.push_back(reward.type);
    }
    // Unlike the other openers, with the default change: no fade, and the popup's own filter
    // keeps the touches.
    game.showOverlay(
        REWARD_RECEIVE_POPUP_SCENE,
        {.earlyBonuses = types, .onComplete = visit.guard([this] { showTrueEndTutorial(); })}, {});
  }

  /// Once ever, while the true end is within reach.
  void showTrueEndTutorial() {
    constexpr const char* KEY = "true_end";
    constexpr Duration DELAY = 1200ms;
    if (player.tutorial().isClear(KEY) ||
        !PartUnlockCondition::load(player, MAIN_EPISODE).isShownTrueEndPart()) {
      return;
    }
    tutorial_.show({.tutorialIds = {TRUE_END_TUTORIAL},
                    .delay = DELAY,
                    .onHidden = [this] { askForReview(); },
                    .onAction =
                        [this](const std::string& action) {
                          tutorial_.hide();
                          followTrueEndAction(game, action);
                        }});
    visit.after(DELAY, [this] { player.tutorial().clear(KEY); });
    // Enter can leave the screen during the delay; the hint then waits for the next visit.
    visit.onCancel([this] { tutorial_.hide(); });
  }

  void askForReview() {
    if (player.user().canPromptReview()) {
      showAppReview(ui);
      player.user().setReviewDate();
    }
  }

  TitleView& title_ = container.add<TitleView>([this] { gotoClubRoom(); });
  LoginBonusPopup& loginBonus_ = container.add<LoginBonusPopup>();
  SelfAdsPopup& selfAds_ = container.add<SelfAdsPopup>();
  TutorialView& tutorial_ = container.add<TutorialView>();
};

}  // namespace

void defineHomeScene(Game& game) {
  defineScene<HomeScene>(game, HOME_SCENE);
}

}  // namespace zq
