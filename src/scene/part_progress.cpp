/*
 * Walks the player through a chain of steps between two parts: record the win, celebrate, welcome
 * new members, offer the early clear bonus, ask for lives. The steps hand over to each other
 * through callbacks, and the chain ends in `gotoPart()` or `giveUp()`. Progress is written in
 * `willShow`, before the first animation, so giving up later does not undo the win.
 * `newMemberIds_` carries the members unlocked there to the step that welcomes them.
 */
#include "scene/part_progress.hpp"

#include "model/character.hpp"
#include "model/early_clear_bonus.hpp"
#include "model/game_manager.hpp"
#include "model/game_progress.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "scene/container_scene.hpp"
#include "scene/story_links.hpp"
#include "view/club_room/unlock_club_room_chara.hpp"
#include "view/early_clear_start_view.hpp"
#include "view/life_recovery_popup.hpp"
#include "view/modal.hpp"
#include "view/part_clear_animation.hpp"
#include "view/use_ticket_popup.hpp"

namespace zq {
namespace {

/// The steps run from top to bottom; each passes straight on when it has nothing to show.
class PartProgressScene : public ContainerScene<PartProgressParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // From the first moment: the part beneath must not be played on while this fades in.
    ui.keys.addKeyEventListener(visit, [](const KeyEvent&) { return true; });
    // `nextPart` is replaced along with it, so the pair belongs together; an episode without this
    // id fails the check below.
    if (!params.currentPart) {
      params.currentPart = chapters().getPartByPartId("part_0_story_1");
      params.nextPart = params.currentPart ? chapters().getNextPart(*params.currentPart) : nullptr;
    }
    require(params.currentPart && params.nextPart, "パートが指定されていません");
    recordProgress(*params.currentPart);
    celebrateClear();
  }

  void willHide() override {
    clearAnimation_.stop();
    arrival_.stop();
  }

  const Chapters& chapters() const { return player.chapters(params.episodeId); }
  GameProgress& progress() const { return player.gameProgress(params.episodeId); }
  ChapterSelectParams wayBack() const { return {.partIdToScroll = params.currentPart->partId}; }

  void recordProgress(const Part& part) {
    if (params.isCleared) {
      // The marker only moves forward: winning an earlier part again leaves it where it is, and so
      // does a debug part.
      if (!part.isDebug && chapters().isNewerPart(part.partId, progress().mostAdvancedPartId())) {
        progress().setMostAdvancedPartId(part.partId);
      }
      // The members still locked must be read before they are unlocked, or the list would come
      // back empty and `welcomeMembers()` would have no one to show.
      newMemberIds_ =
          player.gameManager().getLockedCharasByCharaIds(part.appearCharactersAtClubRoom);
      player.gameManager().setUnlockFriendCharas(newMemberIds_);
    }
    // The second condition serves an overlay opened without a fresh win, as after the next-day
    // screen: a last part cleared before still marks its chapter.
    if (part.isLastPart && (params.isCleared || progress().isClearedPart(part))) {
      progress().setIsChapterCleared(chapters().findChapterByPart(part)->chapterId);
    }
  }

  void celebrateClear() {
    if (!params.isCleared) {
      return offerEarlyClear();
    }
    clearAnimation_.show([this] { welcomeMembers(); });
  }

  void welcomeMembers() {
    const auto members = player.characters().findByCharacterIds(newMemberIds_);
    if (members.empty()) {
      return offerEarlyClear();
    }
    arrival_.show(members, [this] { offerEarlyClear(); });
  }

  // The bonus is checked against the part about to start, not the one just won. Cancelling gives
  // up the way onward; it does not merely skip the offer.
  void offerEarlyClear() {
    if (!player.earlyClear().checkStartCondition(params.nextPart->partId)) {
      return askForLives();
    }
    earlyClearPopup_.show(
        {.onStart = [this] { startEarlyClear(); },
         .onTapQuestionIcon = [this] { showEarlyBonusTutorial(game, tutorial_, wayBack()); },
         .onCancel = [this] { giveUp(); }});
  }

  // Lives are asked for only once the start has succeeded, so a failed start costs none.
  void startEarlyClear() {
    player.earlyClear().start(
        visit, params.nextPart->partId,
        {.onSuccess = [this] { askForLives(); },
         .onFailure =
             [this] { ui.modal.showNotice(visit, tr("通信エラーが発生"), [this] { giveUp(); }); }});
  }

  // A price of 0 shows no popup and goes on after 300 ms; any other price waits for the player.
  void askForLives() {
    const int price = progress().getLifeToUse(*params.nextPart);
    if (price == 0) {
      visit.after(300ms, [this] { gotoPart(); });
      return;
    }
    useTicketPopup_.show(
        {.lifeToUse = price,
         .isPartSelect = params.isPartSelect,
         .onUseLife = [this] { useLives(); },
         .onAddLife = [this] { showLifeRecovery(game, recoveryPopup_, wayBack()); },
         .onCancel = [this] { giveUp(); }});
    explainLivesOnce();
  }

  // The tutorial is marked as seen when the same 2000 ms have passed, not when it is asked for.
  void explainLivesOnce() {
    constexpr const char* KEY = "lifeTicket";
    constexpr Duration DELAY = 2000ms;
    if (!player.tutorial().isClear(KEY)) {
      lifeTutorial_.show(DELAY);
      visit.after(DELAY, [this] { player.tutorial().clear(KEY); });
    }
  }

  // Every failure ends in `giveUp()` once the message is answered; the code only picks the text,
  // with "life_shortage" told apart from the rest.
  void useLives() {
    const auto explain = [this](const std::string& errorCode) {
      const char* key = errorCode == "life_shortage"
                            ? "ライフが足りません"
                            : "エラーが発生しました。しばらく時間をおいて再度お試しください。";
      ui.modal.show(
          visit,
          {.message = tr(key), .buttonLabels = {tr("OK")}, .buttonListener = [this] { giveUp(); }});
    };
    player.user().useLifeByAction(params.nextPart->lifeToUse,
                                  {.onSuccess = [this] { gotoPart(); }, .onFailure = explain});
  }

  // The overlay is hidden before the callback, which may open a scene or overlay of its own;
  // `giveUp()` keeps the same order.
  void gotoPart() {
    game.hideOverlay();
    params.onGotoPart();
  }

  void giveUp() {
    game.hideOverlay();
    params.onFailureGotoPart();
  }

  PartClearAnimation& clearAnimation_ = container.add<PartClearAnimation>();
  UnlockRoomChara& arrival_ = container.add<UnlockRoomChara>();
  EarlyClearStartPopup& earlyClearPopup_ = container.add<EarlyClearStartPopup>();
  UseTicketPopup& useTicketPopup_ = container.add<UseTicketPopup>(player.user(), player.wallet());
  LifeRecoveryPopup& recoveryPopup_ =
      container.add<LifeRecoveryPopup>(player.user(), player.wallet());
  TutorialView& tutorial_ = container.add<TutorialView>();
  LifeTutorial& lifeTutorial_ = container.add<LifeTutorial>();
  std::vector<std::string> newMemberIds_;
};

}  // namespace

void definePartProgressScene(Game& game) {
  defineScene<PartProgressScene>(game, PART_PROGRESS_SCENE);
}

}  // namespace zq
