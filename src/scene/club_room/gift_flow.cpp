/*
 * Carries a gift from the video offer to the last reward popup. follow hooks a screen's visit to
 * the CharaLevelActor signals and hands each successful gift to the screen's callback. play then
 * runs the giving animation, whose end leads to presentRewards: new members first, then the reward
 * overlay, and on its completion the true end popup. Cancelling the visit cuts this chain through
 * the playing_ scope.
 */
#include "scene/club_room/gift_flow.hpp"

#include "model/chapter.hpp"
#include "model/character.hpp"
#include "model/club_room/club_room_actor.hpp"
#include "model/episode.hpp"
#include "model/part_unlock_condition.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "scene/chapter_select.hpp"
#include "scene/club_room/present.hpp"
#include "scene/game.hpp"
#include "scene/reward_receive_popup.hpp"
#include "util/analytics.hpp"
#include "view/club_room/unlock_club_room_chara.hpp"
#include "view/club_room/video_offer.hpp"
#include "view/give_to_chara.hpp"
#include "view/modal.hpp"

namespace zq {

// playing_ is a child of the popup layer's scope, so an animation's callback does not outlive that
// layer.
GiftFlow::GiftFlow(Game& game, View& animationLayer, View& popupLayer)
    : game_(game),
      giving_(animationLayer.add<GiveToCharaView>()),
      celebration_(popupLayer.add<UnlockRoomChara>()),
      playing_(popupLayer.scope().child()) {}

void GiftFlow::follow(Scope& visit, Callback<const CharaLevelActor::Added&> onAdded) {
  CharaLevelActor& actor = game_.player.charaLevelActor();
  Ui& ui = game_.ui;
  actor.presentShortage.connect(
      visit, [&ui, &visit] { ui.modal.showNotice(visit, ui.tr("プレゼントが足りません")); });
  actor.showAdPrompt.connect(
      visit, [this, &visit](const Callback<bool>& goOn) { offerVideo(visit, goOn); });
  actor.failureAddPoint.connect(
      visit, [this, &visit](const std::string& code) { tellFailure(visit, code); });
  actor.added.connect(visit, std::move(onAdded));
  // playing_ is cancelled before the animation is hidden, so that hiding it cannot run onHidden
  // and open the rewards over the next screen. The guard ties this clean-up to the celebration
  // view, which the handler touches.
  visit.onCancel(celebration_.scope().guard([this] {
    playing_.cancel();
    giving_.hide();
    celebration_.stop();
  }));
}

void GiftFlow::offerVideo(Scope& visit, const Callback<bool>& goOn) {
  Ui& ui = game_.ui;
  // Buttons count from one in label order: 1 lets the gift go on without the bonus, 2 goes on with
  // goOn(true) from the video's callback. goOn is copied because the answer comes after this
  // method has returned.
  const auto onAnswer = [this, &visit, goOn](int button) {
    if (button == 1) {
      goOn(false);
      return;
    }
    game_.analytics.logEvent("present_bonus_up");
    playRewardedVideo(game_.ui, visit, "プレゼント倍", [goOn] { goOn(true); });
  };
  ui.modal.show(visit,
                {.message = ui.tr(
                     "動画を見るとプレゼントで得られるポイントが1.5倍になります。動画を見ますか？"),
                 .buttonLabels = {ui.tr("見ない"), ui.tr("動画を見る")},
                 .buttonListener = onAnswer});
}

void GiftFlow::tellFailure(Scope& visit, const std::string& errorCode) {
  Ui& ui = game_.ui;
  if (errorCode == CharaLevelActor::ERR_EVENT_ENDED) {
    ui.modal.showNotice(visit, ui.tr("終了済みのイベントです"));
  } else {
    ui.modal.showNotice(visit, ui.tr(errorCode == KizunaEvents::ERR_TRANSPORT ? "プレゼント失敗1"
                                                                              : "プレゼント失敗2"));
  }
}

void GiftFlow::play(const CharaLevelActor::Added& gift, Callback<> onPlayed) {
  // The view is given a pointer into this list, which is why it is a member and not a local.
  backgrounds_ = Bgs::load(game_.files);
  const auto onHidden = [this, gift, onPlayed] {
    presentRewards(gift);
    onPlayed();
  };
  // The event already holds the new total, so the gain and the old level are derived from
  // prevPoint: going from 120 to 150 points passes 30 as point and the level number at 120 as
  // prevLevel.
  giving_.show({.character = &gift.character,
                .kizunaEvent = &gift.kizunaEvent,
                .point = gift.kizunaEvent.point - gift.prevPoint,
                .prevLevel = gift.kizunaEvent.levelNumberAt(gift.prevPoint),
                .isFavorite = gift.isFavorite,
                .isVideoAdBonus = gift.isVideoAdBonus,
                .line = gift.line,
                .bg = &backgrounds_.findOrDefault(ClubRoomActor(game_.player.db).roomBgId()),
                .onHidden = playing_.guard(onHidden)});
}

void GiftFlow::presentRewards(const CharaLevelActor::Added& gift) {
  const auto newMembers =
      game_.player.characters().findByCharacterIds(gift.rewards.unlockCharacterIds);
  if (newMembers.empty()) {
    showRewardOverlay(gift);
  } else {
    celebration_.show(newMembers, [this, gift] { showRewardOverlay(gift); });
  }
}

void GiftFlow::showRewardOverlay(const CharaLevelActor::Added& gift) {
  const PresentParams giveAgain{gift.character.charaId, gift.kizunaEvent.eventId};
  game_.showOverlay(REWARD_RECEIVE_POPUP_SCENE,
                    {.charaStoryIds = gift.rewards.characterStoryIds,
                     .costumeIds = gift.rewards.costumeIds,
                     .conversationIds = gift.rewards.conversationIds,
                     .stillIds = gift.rewards.stillIds,
                     .onBack = [this, giveAgain] { game_.gotoScene2(PRESENT_SCENE, giveAgain); },
                     .onComplete = [this] { showUnlockTrueEndPopup(); }});
}

void GiftFlow::showUnlockTrueEndPopup() {
  PlayerState& player = game_.player;
  const auto conditions = PartUnlockCondition::load(player, MAIN_EPISODE);
  const bool isOpen = conditions.isUnlock(PartUnlockCondition::TRUE_END) &&
                      !conditions.isCleared(PartUnlockCondition::TRUE_END);
  // clearOnce must stay behind the isOpen test: it uses up the single showing, which would
  // otherwise be spent while the true end is still closed.
  if (!isOpen || !player.tutorial().clearOnce("unlocked_tutorial")) {
    return;
  }
  const auto onAnswer = [this, &player](int button) {
    if (button == 2) {
      // The episode is switched before the scene change, and the last chapter is preselected;
      // back() needs the episode to have at least one chapter.
      player.user().setEpisodeId(MAIN_EPISODE);
      game_.gotoScene2(CHAPTER_SELECT_SCENE,
                       {.selectedChapterId = player.chapters(MAIN_EPISODE).data.back().chapterId});
    }
  };
  Ui& ui = game_.ui;
  ui.modal.show(celebration_.scope(), {.message = ui.tr("トゥルーエンドが開放されました"),
                                       .buttonLabels = {ui.tr("閉じる"), ui.tr("見に行く")},
                                       .buttonListener = onAnswer});
}

}  // namespace zq
