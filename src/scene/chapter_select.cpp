/*
 * Runs the screen where the player picks an episode, a chapter and a part. An episode chosen on
 * the strip is set on the user, whose signal brings it back to `setEpisodeId`; a chapter opens the
 * list of its parts. A tapped part goes through the checks in `tapPart`, perhaps through the
 * early-clear popup, and reaches `enterPart`, which leaves the last step to the progress overlay.
 * `blocker_` stops a second choice while one is being carried out.
 */
#include "scene/chapter_select.hpp"

#include "config/settings.hpp"
#include "model/early_clear_bonus.hpp"
#include "model/game_progress.hpp"
#include "model/user.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/part_changer.hpp"
#include "scene/part_progress.hpp"
#include "scene/story_links.hpp"
#include "scene/true_end_condition.hpp"
#include "util/audio_manager.hpp"
#include "view/back_btn.hpp"
#include "view/chapter_select/chapter_select.hpp"
#include "view/chapter_select/part_select.hpp"
#include "view/early_clear_start_view.hpp"
#include "view/life_recovery_popup.hpp"
#include "view/modal.hpp"
#include "view/true_end_condition_btn.hpp"

namespace zq {
namespace {

class ChapterSelectScene : public ContainerScene<ChapterSelectParams> {
public:
  explicit ChapterSelectScene(Game& game) : ContainerScene(game) {
    background_.swallowInput();
    strip_.onSelected = [this](const Chapter& chapter) {
      const Part* first = chapter.getFirstPart();
      // A chapter may have no first part, and its list then opens without one to scroll to.
      gotoChapter(chapter, first ? std::optional(first->partId) : std::nullopt);
    };
    // The strip is not refilled here but in `setEpisodeId`, once the user has announced the
    // change.
    strip_.onSelectEpisode = [this](const std::string& id) { player.user().setEpisodeId(id); };
    strip_.badge.onTapHelp = partList_.badge.onTapHelp = [this] { explainEarlyBonus(); };
  }

private:
  void willShow() override {
    const auto episodes = Episodes::load(game.files);
    const std::string& lastPlayed = player.user().lastPlayedEpisodeId();
    // An episode that is not in the data gives way to the main one. This has to be settled first,
    // since `chapters()` and `progress()` go by `episodeId_`.
    episodeId_ = episodes.findById(lastPlayed) ? lastPlayed : MAIN_EPISODE;
    // The list still hears Enter while the screen fades away.
    partList_.onTapPart = visit.guard([this](const Part& part) { tapPart(part); });
    strip_.show(episodes, episodeId_);
    trueEndBtn_.isVisible = PartUnlockCondition::load(player, MAIN_EPISODE).isShownTrueEndPart();
    // The strip and the list show the same limit, so both badges are cleared together.
    player.earlyClear().checkExpire(visit, [this] {
      strip_.badge.setExpire({});
      partList_.badge.setExpire({});
    });
    openRequestedChapter();
    if (params.showRecoveryPopup) {
      showLifeRecovery(game, recoveryPopup_, wayBack());
    }
    header_.show();
    ui.bgm.play("audio/bgm/home.mp3");
  }

  void didShow() override {
    // `willHide` shuts the blocker, so each showing has to open it again.
    blocker_.enableTap();
    player.user().episodeIdSet.connect(visit, [this](const std::string& id) { setEpisodeId(id); });
    game.settings.changed.connect(visit, [this](Settings::Switch key, bool) {
      if (key == &Settings::forcePartSelect || key == &Settings::isDebug) {
        strip_.reloadData();
        partList_.reloadData();
      }
    });
    // The id is unchanged here, so a list that `openRequestedChapter` has opened stays open while
    // the strip gets its chapters and its limit.
    setEpisodeId(episodeId_);
  }

  void willHide() override {
    blocker_.disableTap();
    header_.hide();
  }

  void didHide() override {
    // These wait for `didHide`, or they would vanish while the screen is still fading away.
    partList_.hide();
    strip_.hide();
    recoveryPopup_.hide();
    earlyClearPopup_.hide();
    tutorial_.hide();
  }

  const Chapters& chapters() const { return player.chapters(episodeId_); }
  GameProgress& progress() const { return player.gameProgress(episodeId_); }

  /// This screen as it is now.
  ChapterSelectParams wayBack() const {
    ChapterSelectParams same = params;
    // The chapter opened last takes the place of the one first asked for, so coming back leads to
    // it; the other params stay.
    same.selectedChapterId = selectedChapterId_;
    return same;
  }

  void setEpisodeId(const std::string& episodeId) {
    // The open list shows parts of the old episode, which Enter would start in the new one.
    if (episodeId != episodeId_) {
      partList_.hide();
      strip_.coverTabs(false);
    }
    // The two calls below look up their data by this id, so it must change before them.
    episodeId_ = episodeId;
    strip_.setChapters(chapters(), progress());
    strip_.badge.setExpire(player.earlyClear().getLimitDate());
  }

  // The first request that can be met wins: a given part, then the last one played, then a
  // chapter. A part that is not in this episode falls through to the next request, and if none
  // fits, no list opens.
  void openRequestedChapter() {
    const auto& lastPlayed = progress().lastPlayedPartId();
    if (const Chapter* chapter =
            chapters().findChapterByPartId(params.partIdToScroll.value_or(""))) {
      gotoChapter(*chapter, params.partIdToScroll);
    } else if (params.showLastPlayedPart && !chapters().data.empty()) {
      const Chapter* played = chapters().findChapterByPartId(lastPlayed.value_or(""));
      // The first chapter serves when nothing has been played or the part is not found. `front()`
      // needs the check above that there is a chapter at all.
      gotoChapter(played ? *played : chapters().data.front(), lastPlayed);
    } else if (const Chapter* selected =
                   chapters().findChapterById(params.selectedChapterId.value_or(""))) {
      gotoChapter(*selected, {});
    }
  }

  void gotoChapter(const Chapter& chapter, std::optional<std::string> partIdToScroll) {
    // The count goes up at every opening of the list, also when `willShow` opens it without a tap.
    progress().incrementPlayCountOfChapter(chapter.chapterId);
    selectedChapterId_ = chapter.chapterId;
    // The cover belongs to the open list: `goBack` and `setEpisodeId` lift it when they hide the
    // list.
    strip_.coverTabs(true);
    partList_.show({.chapter = chapter,
                    .gameProgress = progress(),
                    .unlockConditions = PartUnlockCondition::load(player, episodeId_),
                    .partIdToScroll = std::move(partIdToScroll),
                    .earlyClearExpire = player.earlyClear().getLimitDate()});
  }

  void goBack() {
    // An open list is closed first, so leaving for the club room from there takes a second press.
    if (partList_.isShown()) {
      partList_.hide();
      strip_.coverTabs(false);
    } else {
      game.gotoScene2(CLUB_ROOM_SCENE);
    }
  }

  void tapPart(const Part& part) {
    const auto conditions = PartUnlockCondition::load(player, episodeId_);
    // The lookup must not give null. The list holds parts of a chapter of `episodeId_`, and
    // `setEpisodeId` closes it when the episode changes, which keeps this true.
    const Chapter& chapter = *chapters().findChapterByPart(part);
    // `forcePartSelect` skips the unlock conditions only; the early-clear check below still comes
    // before the part is entered.
    if (!game.settings.forcePartSelect && !conditions.checkUnlockPart(chapter, part, progress())) {
      const std::string locked = tr("未開放のため、まだ遊べません");
      const std::string missing = getConditionMessages(conditions, part);
      // There may be nothing to name, as when the conditions ask for something other than a
      // cleared part, and the short message is shown then.
      ui.modal.showNotice(
          visit, missing.empty() ? locked : tr("%s\n\n%s\nのクリアが必須です。", locked, missing));
    } else if (player.earlyClear().checkStartCondition(part.partId)) {
      // The listener keeps a reference, so the part must outlive the popup, the server's answer
      // and the progress overlay after it.
      earlyClearPopup_.show({.onStart = [this, &part] { startEarlyClear(part); },
                             .onTapQuestionIcon = [this] { explainEarlyBonus(); }});
    } else {
      enterPart(part);
    }
  }

  /// One line for each chapter whose part the condition wants cleared.
  std::string getConditionMessages(const PartUnlockCondition& conditions, const Part& part) const {
    const ConditionSet* set =
        conditions.findCondition(part.unlockConditionId.value_or(""), ConditionSet::UNLOCK);
    // The empty text makes `tapPart` show its short message.
    if (!set || !set->conditions) {
      return {};
    }
    const auto episodes = Episodes::load(game.files);
    std::vector<std::string> lines;
    for (const UnlockCondition& condition : *set->conditions) {
      const Episode* episode = episodes.findById(condition.episodeId);
      if (condition.condition != UnlockCondition::PART_CLEAR || !episode) {
        continue;
      }
      // The part is looked up in the condition's own episode, which need not be the one open here.
      if (const Chapter* chapter =
              player.chapters(episode->episodeId).findChapterByPartId(condition.targetId)) {
        lines.push_back(tr("%sの%s", episode->title, chapter->chapterLabel));
      }
    }
    return fmt::to_string(fmt::join(lines, "\n"));
  }

  void explainEarlyBonus() { showEarlyBonusTutorial(game, tutorial_, wayBack()); }

  void startEarlyClear(const Part& part) {
    // No other part may be chosen while the server is being asked for the time.
    blocker_.disableTap();
    // Both outcomes have to open the blocker, or no part could be chosen after the answer.
    const auto onSuccess = [this, &part] {
      blocker_.enableTap();
      enterPart(part);
    };
    const auto onFailure = [this] {
      blocker_.enableTap();
      ui.modal.showNotice(visit, tr("通信エラーが発生"));
    };
    player.earlyClear().start(visit, part.partId, {onSuccess, onFailure});
  }

  void enterPart(const Part& part) {
    const auto reopen = [this] { blocker_.enableTap(); };
    // The id is copied, so the part is entered in the episode it was tapped in even if
    // `episodeId_` changes meanwhile. The blocker shuts before the change of part starts, and
    // `reopen` goes along to lift it again.
    const auto route = [this, &part, episodeId = episodeId_, reopen] {
      blocker_.disableTap();
      game.partChanger().gotoPart(part, episodeId, reopen);
    };
    game.showOverlay(PART_PROGRESS_SCENE, {.currentPart = &part,
                                           .nextPart = &part,
                                           .isPartSelect = true,
                                           .episodeId = episodeId_,
                                           .onGotoPart = route,
                                           .onFailureGotoPart = reopen});
  }

  std::string episodeId_;
  // Empty until `gotoChapter` has run.
  std::optional<std::string> selectedChapterId_;

  // These members are added to `container` in the order of their declaration, and later ones lie
  // on top, so moving one changes what covers what. `header_` and the buttons are built from
  // `controls_` and `popups_` and must stay below them here.
  Image& background_ = container.addImage("image/ui/bg/bg_chapter_select.jpg",
                                          {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  ChapterStrip& strip_ = container.add<ChapterStrip>();
  PartList& partList_ = container.add<PartList>();
  View& controls_ = container.addGroup();
  /// Holds the chapters and parts still while a part is being entered. It leaves the header and
  /// the footer free, and lies under the popups, which must answer whenever they are shown.
  TapFilter& blocker_ = container.add<TapFilter>({.height = CONTENT_HEIGHT - 200});
  View& popups_ = container.addGroup();

  Header header_{game, controls_, popups_};
  BackBtn& backBtn_ = controls_.add<BackBtn>({.onRelease = [this] { goBack(); }});
  TrueEndConditionBtn& trueEndBtn_ =
      controls_.add<TrueEndConditionBtn>({.x = -375, .y = -240, .onTapTrueEndCondition = [this] {
                                            game.showOverlay(TRUE_END_CONDITION_SCENE);
                                          }});
  LifeRecoveryPopup& recoveryPopup_ =
      popups_.add<LifeRecoveryPopup>(player.user(), player.wallet());
  EarlyClearStartPopup& earlyClearPopup_ = popups_.add<EarlyClearStartPopup>();
  TutorialView& tutorial_ = popups_.add<TutorialView>();
};

}  // namespace

// The class is local to this file, so other code reaches the scene by `CHAPTER_SELECT_SCENE` once
// this has run.
void defineChapterSelectScene(Game& game) {
  defineScene<ChapterSelectScene>(game, CHAPTER_SELECT_SCENE);
}

}  // namespace zq
