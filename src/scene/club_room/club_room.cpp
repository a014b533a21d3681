/*
 * Runs the hub, from which the player reaches the story, the mall, the journal and the bond pages.
 * Each visit rebuilds the room from the saved data, draws the background and the pair of
 * characters, and listens for server data that may come later. The popups write a choice into
 * room_ first, and the screen is then redrawn from it. Confetti and the birthday pile depend on
 * both the pair and the server data, so they are worked out again when either changes.
 */
#include "scene/club_room/club_room.hpp"

#include "model/character.hpp"
#include "model/club_room/birthday.hpp"
#include "model/club_room/club_room_actor.hpp"
#include "model/club_room/conversation.hpp"
#include "model/club_room/present.hpp"
#include "model/episode.hpp"
#include "model/game_manager.hpp"
#include "model/game_progress.hpp"
#include "model/item_bag.hpp"
#include "model/kizuna_event.hpp"
#include "model/line.hpp"
#include "model/point_campaign.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "model/vip.hpp"
#include "scene/chapter_select.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/club_room/job_desk.hpp"
#include "scene/club_room/journal.hpp"
#include "scene/club_room/mall.hpp"
#include "scene/club_room/user_profile.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/part_time_job.hpp"
#include "scene/present_box.hpp"
#include "scene/self_ad_action.hpp"
#include "util/audio_manager.hpp"
#include "view/club_room/bg_select_popup.hpp"
#include "view/club_room/birthday_bg.hpp"
#include "view/club_room/chara_select_popup.hpp"
#include "view/club_room/club_room.hpp"
#include "view/club_room/club_room_bg.hpp"
#include "view/club_room/club_room_line.hpp"
#include "view/club_room/event_chara_select.hpp"
#include "view/club_room/tutorial.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

/// Until it is cleared, the main-story button opens the list at the part played last.
constexpr char ENDING_PART[] = "part_6_story_3";
/// Campaigns are advertised to those who have cleared it.
constexpr char CAMPAIGN_PART[] = "part_6_story_1";

class ClubRoomScene : public ContainerScene<ClubRoomParams> {
public:
  // The balloon starts hidden and waits for the campaigns to load. The mirroring applies to its
  // art, apart from the button's own scale, which willShow animates.
  explicit ClubRoomScene(Game& game) : ContainerScene(game) {
    stage_.x = -250;
    balloon_.art.xScale = -1;
    balloon_.isVisible = false;
  }

private:
  void willShow() override {
    // Every visit starts from what is saved and from the master data as it is now.
    room_.emplace(player.db);
    bgs_ = Bgs::load(game.files);
    conversations_ = Conversations::load(game.files);
    // conversations_ has just been replaced, so the log must be handed over again.
    conversations_.setCharacterLog(player.characterLogs());
    // Must follow the lines above: the handlers read room_, and honourVips writes into
    // conversations_, where a later reload would wipe it out.
    followServer();
    // Stored in room_ like a choice from the popup, so that the drawBackground call below picks it
    // up.
    if (params.settingBg) {
      room_->setRoomBgId(*params.settingBg);
    }
    drawBackground();
    jobDesk_.follow(visit);
    header_.show();
    // The last visit may have stopped the pulse anywhere between 1 and 1.1, so it is put back to 1
    // before starting over.
    balloon_.setScale(1);
    balloon_.animate({.scale = 1.1, .time = 500ms, .repeat = pingPong});
    stage_.set([this] { startConversation(); });
    if (player.tutorial().clearOnce("clubRoom")) {
      tutorial_.show({"clubRoom"});
    }
    ui.bgm.play("audio/bgm/tansaku1.mp3");
    // Draws with what is known already; the handlers from followServer correct it as answers
    // arrive.
    fillStage();
    countPresents();
  }

  void willHide() override {
    header_.hide();
    presentBox_.hide();
    controls_.hide();
    stage_.hide();
    pile_.hide();
    background_.setConfetti(false);
    balloon_.cancelAnimations();
  }

  /// Nothing waits for these: the hub works while the server is away.
  void followServer() {
    player.vips().loaded.connect(visit, [this] { honourVips(); });
    player.birthdays().loaded.connect(visit, [this] { decorateForBirthday(); });
    player.clubRoomSelfAds().loaded.connect(visit,
                                            [this] { controls_.setAds(player.clubRoomSelfAds()); });
    player.user().presentsSynced.connect(visit, [this] { countPresents(); });
    player.user().presentReceived.connect(visit, [this] { countPresents(); });

    // The loads come after the connections, so that an answer given at once is not missed.
    player.vips().load();
    player.birthdays().load();
    player.clubRoomSelfAds().load(visit);
    player.pointCampaigns().load(scope(), [this] {
      // Both conditions are needed: with a campaign running but part_6_story_1 not yet cleared,
      // the balloon stays hidden.
      balloon_.isVisible =
          !player.pointCampaigns().getActiveCampaigns().empty() && isCleared(CAMPAIGN_PART);
    });
  }

  bool isCleared(const char* partId) const {
    return player.gameProgress(MAIN_EPISODE).isClearedPartById(partId);
  }

  // The unlocked characters, from which both the pair on stage and the bond to open are chosen.
  Characters::List members() const {
    return player.characters().findByCharacterIds(player.gameManager().getUnlockCharas());
  }

  // Left comes first, the same order in which changeCharacters stores the pair.
  CharaSelectPopup::Pair pairOnStage() const {
    const auto [left, right] = room_->getClubRoomCharacterIds();
    return {player.characters().findByCharaId(left), player.characters().findByCharaId(right)};
  }

  void drawBackground() { background_.setBg(bgs_.findOrDefault(room_->roomBgId())); }

  // Run on arrival and after a change of pair. The last two calls are needed because confetti and
  // birthdays belong to the characters on stage.
  void fillStage() {
    const auto [left, right] = pairOnStage();
    stage_.setCharas(left, right);
    honourVips();
    decorateForBirthday();
  }

  // Confetti needs one owned VIP whose character is on stage, while the conversations get the ids
  // of all owned ones. Owning those of A and B with just A on stage gives confetti and passes on
  // two ids.
  void honourVips() {
    std::vector<std::string> vipIds;
    bool isOnStage = false;
    for (const Vip* vip : player.vips().getOwnVip()) {
      vipIds.push_back(vip->vipId);
      isOnStage |= contains(room_->getClubRoomCharacterIds(), vip->charaId);
    }
    background_.setConfetti(isOnStage);
    conversations_.setOwnVips(vipIds);
  }

  void decorateForBirthday() {
    const auto [left, right] = room_->getClubRoomCharacterIds();
    const auto birthdays = player.birthdays().findByCharaIds({left, right});
    // Hidden first, so that nothing of the former pair's pile remains if the new pair has no
    // birthday.
    pile_.hide();
    if (birthdays.empty()) {
      return;
    }
    // One pile serves both characters: 3 gifts for one and 5 for the other show as 8, drawn with
    // the present of the first birthday found.
    int giftedNum = 0;
    for (const Birthday* birthday : birthdays) {
      giftedNum += birthday->giftedNum;
    }
    // An id without a present in the master data is logged, and the pile stays hidden.
    if (const Present* present = presents_.findByPresentId(birthdays.front()->presentId)) {
      pile_.show(*present, giftedNum);
    } else {
      log::warn("存在しないプレゼントです", birthdays.front()->presentId);
    }
  }

  void countPresents() { controls_.setPresentNum(sizeOf(player.user().getReceivablePresents())); }

  // If there is no conversation for this pair, or its line is not among those of the main episode,
  // the stage is left as it is.
  void startConversation() {
    const auto [left, right] = room_->getClubRoomCharacterIds();
    const Conversation* talk = conversations_.getRandomOne(left, right, ui.random);
    if (const Line* line = talk ? player.lines(MAIN_EPISODE).findByLineId(talk->lineId) : nullptr) {
      stage_.setLine(*line);
    }
  }

  void changeCharacters() {
    const auto onDecide = [this](const CharaSelectPopup::Pair& pair) {
      // The popup must hand over two characters, neither of them null. The line on stage belongs
      // to the old pair and is taken down before the new one appears.
      room_->setRoomCharaIds({pair[0]->charaId, pair[1]->charaId});
      stage_.hideLine();
      fillStage();
    };
    charaSelect_.show({members(), pairOnStage(), onDecide});
  }

  void changeBackground() {
    const ItemBag& bag = player.itemBag();
    // A background can be picked if it is owned from the start or has been added to the bag.
    const auto isUsable = [&](const Bg& bg) { return bg.ownedFirst || bag.bgBag.isOwn(bg.bgId); };
    const auto onDecide = [this](const std::string& bgId) {
      room_->setRoomBgId(bgId);
      drawBackground();
    };
    bgSelect_.show(
        {selectIf(std::as_const(bgs_).data, isUsable), room_->roomBgId(), bag, onDecide});
  }

  void chooseBond() {
    // The help's way to the club room needs no scene change here; closing the two popups uncovers
    // it.
    const auto onHelpAction = [this](const std::string& action) {
      if (action == ClubRoomTutorial::ACTION_TO_CLUB_ROOM) {
        tutorial_.hide();
        bondSelect_.hide();
      }
    };
    bondSelect_.show({.characters = members(),
                      .onSelectCharacter = [this](const Character& chara) { waitForBond(chara); },
                      .onTapQuestionIcon =
                          [this, onHelpAction] {
                            tutorial_.show({.pagesId = "kizuna", .onAction = onHelpAction});
                          }});
  }

  // Opens the bond at once if the events are loaded, or else when they arrive. chara is held by
  // reference during the wait and must outlive it.
  void waitForBond(const Character& chara) {
    KizunaEvents& events = player.kizunaEvents().load();
    if (events.isLoaded()) {
      openBond(chara);
      return;
    }
    // Drops an earlier wait, so that choosing a second character does not open two pages.
    waitingForBond_.cancel();
    ui.modal.show(visit, {.message = tr("しばらくお待ち下さい..."),
                          .buttonLabels = {tr("キャンセル")},
                          .buttonListener = [this] { waitingForBond_.cancel(); }});
    events.dataSet.once(waitingForBond_, [this, &chara] {
      // The delay hangs on the same scope as the wait, so the cancel button still works during
      // this half second.
      waitingForBond_.after(500ms, [this, &chara] {
        ui.modal.hide();
        openBond(chara);
      });
    });
  }

  // No onBack is passed, so the bond page returns to this hub by default.
  void openBond(const Character& chara) {
    if (const KizunaEvent* event = player.kizunaEvents().findDefaultEventOfChara(chara.charaId)) {
      game.gotoScene2(CHARA_LEVEL_DETAIL_SCENE,
                      {.eventId = event->eventId, .eventGroupId = event->eventGroupId});
    } else {
      ui.modal.showNotice(visit, tr("このキャラのキズナはまだありません"));
    }
  }

  // Called twice while the members are being constructed, for the controls and for the balloon.
  // The callbacks may name members declared further down because they run after construction.
  ClubRoomView::Options actions() {
    return {
        .onTapMainStory =
            [this] {
              game.gotoScene2(CHAPTER_SELECT_SCENE,
                              {.showLastPlayedPart = !isCleared(ENDING_PART)});
            },
        .onTapMall = [this] { game.gotoScene2(MALL_SCENE); },
        .onTapFriendPointBtn = [this] { chooseBond(); },
        .onTapJournal = [this] { game.gotoScene2(JOURNAL_SCENE); },
        .onTapChangeChara = [this] { changeCharacters(); },
        .onTapChangeBg = [this] { changeBackground(); },
        .onTapProfile = [this] { game.showOverlay(USER_PROFILE_SCENE); },
        .onTapPresentBox = [this] { presentBox_.show(); },
        .onTapPartTimeJob =
            [this] { game.gotoScene2(PART_TIME_JOB_SCENE, {[this] { jobDesk_.updateButton(); }}); },
        .onReceiveTimeJobReward = [this] { player.jobTimer().receiveReward(); },
        .onShortenBtn = [this] { jobDesk_.shorten(); },
        .onTapAd = [this](const ClubRoomSelfAd& ad) { execClubRoomAdAction(game, ad.action); },
    };
  }

  // Empty until the first willShow. Whatever dereferences it must run after that.
  std::optional<ClubRoomActor> room_;
  Bgs bgs_;
  const Presents presents_ = Presents::load(game.files);
  Conversations conversations_;
  // A child of visit, so leaving the hub ends the wait as well.
  Scope waitingForBond_ = visit.child();

  ClubRoomBg& background_ = container.add<ClubRoomBg>();
  BirthdayBg& pile_ = container.add<BirthdayBg>();
  ClubRoomLine& stage_ = container.add<ClubRoomLine>();
  ClubRoomView& controls_ = container.add<ClubRoomView>(actions());
  View& headerLayer_ = container.addGroup();
  Button& balloon_ = headerLayer_.addFrameButton(atlas::COMMON, "balloon_mini.png",
                                                 {.x = 70,
                                                  .y = 10,
                                                  .label = tr("イベント中"),
                                                  .fontSize = 18,
                                                  .labelY = -6,
                                                  .onTap = actions().onTapMall});
  View& popups_ = container.addGroup();
  Header header_{game, headerLayer_, popups_};
  CharaSelectPopup& charaSelect_ = popups_.add<CharaSelectPopup>();
  BgSelectPopup& bgSelect_ = popups_.add<BgSelectPopup>();
  EventCharaSelect& bondSelect_ = popups_.add<EventCharaSelect>(player.vips());
  // Added after the popups, because its help is also opened from the bond selection and has to lie
  // above it.
  ClubRoomTutorial& tutorial_ = container.add<ClubRoomTutorial>();
  // Declared after the button, the popups and the tutorial that it is constructed with.
  JobDesk jobDesk_{game, controls_.jobButton, popups_, tutorial_};
  PresentBoxController presentBox_{game, container};
};

}  // namespace

void defineClubRoomScene(Game& game) {
  defineScene<ClubRoomScene>(game, CLUB_ROOM_SCENE);
}

}  // namespace zq
