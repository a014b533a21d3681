/*
 * Shows a character selector and, over it, the journal page of one character with stories,
 * costumes and stills, along with the popups for details, sources and costume levels. The open
 * character is kept twice: chara_ serves the page, while params.characterId lets a return from
 * another scene reopen it. Page content is a snapshot built from master data and the player's
 * belongings, so it is rebuilt after whatever may change them. Buying a costume level goes through
 * CostumeActor, whose outcome signal refills the level page, offers the shop or starts the
 * celebration.
 */
#include "scene/club_room/journal.hpp"

#include "config/settings.hpp"
#include "model/chapter.hpp"
#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/costume_actor.hpp"
#include "model/episode.hpp"
#include "model/game_manager.hpp"
#include "model/game_progress.hpp"
#include "model/item_bag.hpp"
#include "model/wallet.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/club_room/costume_convert.hpp"
#include "scene/club_room/locker_room.hpp"
#include "scene/club_room/mall.hpp"
#include "scene/club_room/story_reading.hpp"
#include "scene/container_scene.hpp"
#include "scene/fanbook_list.hpp"
#include "scene/header.hpp"
#include "scene/reward_receive_popup.hpp"
#include "scene/vantor_product_shop.hpp"
#include "util/audio_manager.hpp"
#include "view/back_btn.hpp"
#include "view/chara_profile.hpp"
#include "view/club_room/costume_level_up_page.hpp"
#include "view/club_room/costume_reward_detail.hpp"
#include "view/club_room/journal.hpp"
#include "view/club_room/journal_chara_select.hpp"
#include "view/club_room/reward_get_conditions.hpp"
#include "view/club_room/still.hpp"
#include "view/club_room/story_detail.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

// The views are built once with the scene, whereas the loaded data, the boxes and the costume
// actor are replaced in willShow. Pointers into that data therefore hold for one showing only.
class JournalScene : public ContainerScene<JournalParams> {
public:
  explicit JournalScene(Game& game) : ContainerScene(game) {
    backLayer_.add<BackBtn>({.onRelease = [this] { goBack(); }});
  }

private:
  void willShow() override {
    // Read anew at every showing, so that nothing of one showing is left in the next.
    stories_ = CharacterStories::load(game.files);
    costumes_ = Costumes::load(game.files);
    stills_ = Stills::load(game.files);
    // Both are optionals because they are constructed afresh at each showing; code that
    // dereferences them relies on willShow having run.
    boxes_.emplace(player.services);
    costumeActor_.emplace(player);
    player.kizunaEvents().load();
    background_.addRepeatMoveImage("image/ui/repeat_tile/tilepattern_2.png",
                                   {.height = CONTENT_HEIGHT});
    selector_.show(
        {.characters = characters_.findByCharacterIds(player.gameManager().getUnlockCharas()),
         .onSelectCharacter = [this](const Character& chara) { showJournalPage(chara); }});
    // Without a matching character the selector stays in front and chara_ remains null.
    if (const Character* chara = characters_.findByCharaId(params.characterId.value_or(""))) {
      showJournalPage(*chara);
    }
    // params is read when the callback runs, not now, so the way back leads to whichever
    // character's page is open at that moment.
    header_.show({.onBack = [this] { game.gotoScene2(JOURNAL_SCENE, params); }});
    // A level page left open for a visit to the shop shows the money that the player has now.
    if (levelPage_.isShown()) {
      fillLevelPage();
    }
  }

  void didShow() override {
    costumeActor_->pointAdded.connect(
        visit, [this](const CostumeActor::Outcome& outcome) { addedPointCostume(outcome); });
    // The current track is captured while the handler is being built, before play replaces it on
    // the next line. Swapped, the two lines would restore the journal's own music on leaving.
    visit.onCancel([this, prevBgm = ui.bgm.currentAudioSource()] { ui.bgm.play(prevBgm); });
    ui.bgm.play("audio/bgm/tantei_prologue4.mp3");
  }

  void didHide() override {
    header_.hide();
    selector_.hide();
    // The level page is left out here on purpose of the shop visit: willShow looks at isShown and
    // refills it on return.
    page_.hide();
    chara_ = nullptr;
    // willShow adds the tiles again, so they would pile up if they were not removed.
    background_.removeChildren();
  }

  void goBack() {
    // A caller's onBack wins even while a page is open. Without one, the first press closes the
    // page and returns to the selector, and the second leaves for the hub. Clearing characterId
    // keeps a later way back from reopening the closed page.
    if (params.onBack) {
      params.onBack();
    } else if (chara_) {
      page_.hide();
      chara_ = nullptr;
      params.characterId.reset();
    } else {
      game.gotoScene2(CLUB_ROOM_SCENE);
    }
  }

  /// Comes back to the page that is open now.
  Callback<> wayBack() {
    // Copies params, so a page opened later does not change the target; the caller's onBack
    // travels along in the copy.
    return [this, here = params] { game.gotoScene2(JOURNAL_SCENE, here); };
  }

  // The page.

  void showJournalPage(const Character& chara) {
    // chara_ has to be set before pageContent, which dereferences it, as does log.
    chara_ = &chara;
    params.characterId = chara.charaId;
    page_.show(pageContent());
  }

  const CharacterLog& log() const { return player.characterLogs().findByCharaId(chara_->charaId); }

  JournalPage::Content pageContent() const {
    JournalPage::Content content{
        .chara = chara_,
        .costumeBag = &player.itemBag().costumeBag,
        .costumes = costumes_.getCostumeWithStoryByCharaId(chara_->charaId)};
    for (const CharacterStory* story : stories_.findByCharaId(chara_->charaId)) {
      // A story without a part condition is never locked. With one, it is locked until that part
      // of its own condition episode is cleared. Ownership comes from the log and is independent,
      // so a story can be both unowned and locked.
      const bool isLocked =
          story->partIdCondition &&
          !player.gameProgress(story->epIdCondition).isClearedPartById(*story->partIdCondition);
      content.stories.push_back(
          {*story, contains(log().characterStories, story->characterStoryId), isLocked});
    }
    for (const Still* still : stills_.findByCharaId(chara_->charaId)) {
      content.stills.push_back({*still, contains(log().stills, still->id)});
    }
    return content;
  }

  // Runs in the initializer of page_, before the popups declared after it exist. The lambdas may
  // name those popups because they touch them only on a tap, and for the same reason they read
  // chara_ through this instead of copying it.
  JournalPage::Actions pageActions() {
    using Story = const CharacterStory&;
    return {
        .onSelectCharaStory = [this](Story story) { readCharacterStory(game, story); },
        .onTapLockStory = [this](Story story) { explainLock(story); },
        .onTapNotOwnStory = [this](Story story) { showSources(story); },
        .onTapDetail =
            [this](Story story) { storyDetail_.show(story, characters_, stills_, log()); },
        .costumes = {.onTapNotOwnCostume = [this](const Costume& costume) { showSources(costume); },
                     .onTapCostumeDetail =
                         [this](const Costume& costume) {
                           costumeDetail_.show(costume, characters_, stories_);
                         },
                     .onTapLevelUpCostume =
                         [this](const Costume& costume) { showCostumeLevelUpPage(costume); }},
        .onTapStill = [this](const Still& still) { stillPopup_.show(still); },
        .onTapNotOwnStill = [this](const Still& still) { showSources(still); },
        .onTapProfile = [this] { profile_.show(*chara_); },
        .onTapLocker = [this] { game.gotoScene2(LOCKER_ROOM_SCENE, {.charaId = chara_->charaId}); },
        .onTapConvertPage = [this] { openExchange(); }};
  }

  void openExchange() {
    // An exchange can change what the player owns, so the page is built again once the overlay
    // closes.
    game.showOverlay(COSTUME_CONVERT_SCENE, {.onHidden = [this] { page_.show(pageContent()); }},
                     {.isModal = true});
  }

  void explainLock(const CharacterStory& story) {
    // Meant for locked stories only: partIdCondition is dereferenced without a test, which holds
    // because isLocked requires it to be set.
    const Chapters& chapters = player.chapters(story.epIdCondition);
    const Part* part = chapters.getPartByPartId(*story.partIdCondition);
    require(part != nullptr, "開放条件のパートがありません");
    const Chapter& chapter = *chapters.findChapterByPart(*part);
    ui.modal.show(visit,
                  {.title = tr("ストーリーロック"),
                   .message = tr("ロックストーリー：開放パート%s%s",
                                 chapter.chapterLabel + " " + chapter.chapterTitle, part->title),
                   .buttonLabels = {tr("閉じる")}});
  }

  // Where to get what is not owned.

  void showSources(const auto& wanted) {
    // wanted may be a story, a costume or a still; getConditions picks the search by its type. The
    // finder is built per tap, so it reads the data of the current showing.
    const RewardGetCondition finder{costumes_, stories_, *boxes_, player.kizunaEvents()};
    sources_.show(finder.getConditions(wanted));
  }

  // wayBack is called inside the lambdas, at the tap, and so records the page open then; called
  // here, it would record the params of construction time.
  RewardGetConditions::Ways waysToSources() {
    return {.toGacha = [this] { game.gotoScene2(MALL_SCENE, {wayBack()}); },
            .toCostumes = [this] { page_.selectTab(JournalPage::COSTUME_TAB); },
            .toStories = [this] { page_.selectTab(JournalPage::STORY_TAB); },
            .toEvent =
                [this](const KizunaEvent& event) {
                  game.gotoScene2(CHARA_LEVEL_DETAIL_SCENE,
                                  {event.eventId, event.eventGroupId, wayBack()});
                }};
  }

  // Unlocking a costume's stories.

  void showCostumeLevelUpPage(const Costume& costume) {
    // The id is kept, not the address, because the level page can stay open across a shop visit
    // while willShow reloads costumes_.
    offeredCostumeId_ = costume.costumeId;
    fillLevelPage();
    levelPage_.show();
  }

  /// Offers the next level of the offered costume at what it costs now.
  void fillLevelPage() {
    const Costume& costume = *costumes_.findByCostumeId(offeredCostumeId_);
    // A costume without a package counts as having 0 points, so its first level is offered at full
    // cost.
    const CostumePackage* package = player.itemBag().costumeBag.findByCostumeId(offeredCostumeId_);
    const int point = package ? package->point : 0;
    const CostumeLevel* next = costume.getNextLevel(point);
    // With none left the page names this costume and its last level, not the costume offered
    // before, and its button says that all is unlocked.
    const CostumeLevel* shown = next ? next : costume.getMaxLevel();
    // The player buys just the gap to the next level: with 120 points and a condition of 300,
    // missing is 180 and the price is 180 / POINT_PER_MONEY. With no next level both are 0.
    const int missing = next ? next->pointCondition - point : 0;
    levelPage_.showTexts(
        {.costumeName = costume.name,
         .level = shown ? shown->level : 0,
         .story = shown ? stories_.findByStoryId(shown->characterStoryId.value_or("")) : nullptr,
         .price = missing / CostumeActor::POINT_PER_MONEY,
         .money = player.wallet().money()});
    // The handler is replaced at every fill, so a tap buys exactly the step shown. next points
    // into costumes_, and the refill in willShow renews it after a reload.
    levelPage_.onTapLevelUp = [this, next, missing] {
      if (next) {
        // The result is not returned here but arrives in addedPointCostume through the pointAdded
        // signal.
        costumeActor_->addPoint(offeredCostumeId_, missing);
      } else {
        ui.modal.showNotice(visit, tr("全てのストーリーを解放済みです。"));
      }
    };
  }

  void addedPointCostume(const CostumeActor::Outcome& outcome) {
    switch (outcome.phase) {
      case CostumeActor::Phase::moneyShortage:
        return offerShop();
      case CostumeActor::Phase::notOwn:
        return ui.modal.showNotice(visit, tr("衣装を所持していません"));
      case CostumeActor::Phase::complete:
        // Refilled before the notice, so the page behind it already offers the following level.
        // The stories are copied into the callback because outcome is a reference and the notice
        // closes later.
        fillLevelPage();
        return ui.modal.showNotice(
            visit, tr("ストーリーを開放しました"),
            [this, stories = outcome.characterStories] { celebrate(stories); });
    }
  }

  /// The level page stays open meanwhile.
  void offerShop() {
    ui.modal.show(
        visit,
        {.message = tr("マネーが足りません。マネーはショップでも購入できます。"),
         .buttonLabels = {tr("閉じる"), tr("ショップへ")},
         .buttonListener = [this](int button) {
           // Button 2 is the shop. The level page is still up on return, and willShow then shows
           // the money as it stands after the purchase.
           if (button == 2) {
             game.gotoScene2(VANTOR_PRODUCT_SHOP_SCENE, {wayBack(), game.settings.productIdMoney});
           }
         }});
  }

  void celebrate(const std::vector<CharacterStory>& unlocked) {
    // The id is copied now because didHide sets chara_ to null.
    RewardReceivePopupParams rewards{.onBack = [this, id = chara_->charaId] {
      game.gotoScene2(LOCKER_ROOM_SCENE, {.charaId = id});
    }};
    for (const CharacterStory& story : unlocked) {
      rewards.charaStoryIds.push_back(story.characterStoryId);
    }
    game.showOverlay(REWARD_RECEIVE_POPUP_SCENE, rewards);
    levelPage_.hide();
    // The page was built before the unlock, so it is given new content in which these stories
    // count as owned.
    page_.reload(pageContent());
  }

  const Characters& characters_ = player.characters();
  CharacterStories stories_;
  Costumes costumes_;
  Stills stills_;
  std::optional<FukubikiBoxes> boxes_;
  std::optional<CostumeActor> costumeActor_;
  /// Whose page is open.
  const Character* chara_ = nullptr;
  /// Whose level page was opened last.
  std::string offeredCostumeId_;

  View& background_ = container.addGroup();
  JournalCharaSelect& selector_ =
      container.add<JournalCharaSelect>([this] { game.gotoScene2(FANBOOK_LIST_SCENE); });
  JournalPage& page_ = container.add<JournalPage>(pageActions());
  View& headerLayer_ = container.addGroup();
  View& backLayer_ = container.addGroup();
  View& popups_ = container.addGroup();
  // Members are initialized in the order they are declared: header_ needs headerLayer_ and popups_
  // above it, and the popups below need popups_.
  Header header_{game, headerLayer_, popups_};
  CostumeLevelUpPage& levelPage_ = popups_.add<CostumeLevelUpPage>();
  StillPopup& stillPopup_ = popups_.add<StillPopup>();
  CharaProfile& profile_ = popups_.add<CharaProfile>();
  StoryDetail& storyDetail_ = popups_.add<StoryDetail>();
  CostumeDetail& costumeDetail_ = popups_.add<CostumeDetail>();
  RewardGetConditions& sources_ = popups_.add<RewardGetConditions>(waysToSources());
};

}  // namespace

JournalParams JournalParams::fromTexts(SceneTexts texts) {
  // onBack cannot come from texts and stays empty, so going back closes the page and then leads to
  // the hub.
  return {.characterId = texts["characterId"]};
}

void defineJournalScene(Game& game) {
  defineScene<JournalScene>(game, JOURNAL_SCENE);
}

}  // namespace zq
