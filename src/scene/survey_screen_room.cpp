// The investigation's room screen, which plays the gimmicks.
#include "scene/empty.hpp"
#include "scene/introduction.hpp"
#include "scene/reward_receive_popup.hpp"
#include "scene/survey_screen.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "view/bad_end.hpp"
#include "view/bond/chara_point_notices.hpp"
#include "view/chara_profile.hpp"
#include "view/line.hpp"
#include "view/survey/choice_popup.hpp"
#include "view/survey/collect_item.hpp"
#include "view/survey/image_match.hpp"
#include "view/survey/number_input.hpp"
#include "view/survey/select_animation.hpp"
#include "view/survey/survey_room.hpp"
#include "view/survey/survey_update.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

// Plays what the actor asks for in one room. An event that wants something shown brings a
// callback, and the investigation stands still until the handler or its view calls it. Another
// room is another visit of this same scene, so willShow() must reset whatever the last visit may
// have left behind.
class SurveyRoomScene : public SurveyScreen {
public:
  explicit SurveyRoomScene(Game& game) : SurveyScreen(game, SURVEY_ROOM_SCENE) {}

private:
  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;
  bool onKey(const KeyEvent& key) override;
  void onTapBack() override;

  void setRoom();
  void showBondPoints(const std::vector<BondPointChange>& changes, const Callback<>& goOn);
  void playRoomMusic() { ui.bgm.play("audio/bgm/" + params.room->bgm); }
  void slideControls(bool isAway);
  void showLine(const Line* line, Callback<> onComplete);
  void showChoices(const ChoiceSet& choiceSet, Callback<const Choice&> onSelect);
  void showUpdateSurvey(Callback<> onComplete);
  void gotoNextRoom(const Room& room);
  void backToMapPage();

  SurveyRoom& room_ = sceneryLayer_.add<SurveyRoom>();
  // It lies above the room but below the controls, which is why slideControls() moves those aside
  // during a line.
  LineView& lineView_ = sceneryLayer_.add<LineView>({});
  CollectItemPopup& collectItem_ = overlayLayer_.add<CollectItemPopup>();
  SurveyUpdate& surveyUpdate_ = overlayLayer_.add<SurveyUpdate>();
  ChoicePopup& choicePopup_ = overlayLayer_.add<ChoicePopup>(player.productItemBag());
  NumberInputPopup& numberInput_ = overlayLayer_.add<NumberInputPopup>(player.productItemBag());
  ImageMatchPopup& imageMatch_ = overlayLayer_.add<ImageMatchPopup>(player.productItemBag());
  CharaProfile& profile_ = overlayLayer_.add<CharaProfile>();
  TutorialView& tutorial_ = overlayLayer_.add<TutorialView>();
  BadEndView& badEnd_ = overlayLayer_.add<BadEndView>();
  CharaPointUpPopup& bondPoints_ = overlayLayer_.add<CharaPointUpPopup>();
};

void SurveyRoomScene::willShow() {
  lineView_.set({.characters = &player.characters(),
                 .afterShowPage = introduceCharacters(game, profile_),
                 .isFullScreen = isAdFree()});
  // The last visit may have ended in the middle of a line, with the controls still away.
  // willHide() hides the line but does not bring them back.
  slideControls(false);
  setRoom();
  playRoomMusic();
  showControls();
}

void SurveyRoomScene::didShow() {
  SurveyActor& survey = actor();
  // The connections belong to the visit, so the next room connects afresh and no event is handled
  // twice.
  survey.lineStarted.connect(visit, std::bind_front(&SurveyRoomScene::showLine, this));
  survey.choiceAsked.connect(visit, std::bind_front(&SurveyRoomScene::showChoices, this));
  survey.numberAsked.connect(visit, [this](const NumberInput& puzzle, auto onInput) {
    numberInput_.show(puzzle, actor().getItems(), onInput);
  });
  survey.imageMatchAsked.connect(visit, [this](const ImageMatch& puzzle, auto onInput) {
    imageMatch_.show(puzzle, actor().getItems(), onInput);
  });
  survey.itemFound.connect(visit, std::bind_front(&CollectItemPopup::show, &collectItem_));
  survey.bondPointsAdded.connect(visit, std::bind_front(&SurveyRoomScene::showBondPoints, this));
  survey.surveyUpdated.connect(visit, std::bind_front(&SurveyRoomScene::showUpdateSurvey, this));
  survey.nextRoomEntered.connect(visit, [this](const Room& room) { gotoNextRoom(room); });
  survey.backToMapRequested.connect(visit, [this] { backToMapPage(); });
  survey.badEndReached.connect(visit, [this] { badEnd_.show(params.part.onForceBack); });
  survey.partFinished.connect(visit, [this] {
    log::print("調査パート終了");
    params.part.onComplete({.isCleared = true, .partId = params.part.partId});
  });
  showTutorialOnce(game, visit, tutorial_, "first_survey", {"初めての探索"});
}

/// The first character's points stand for all. Rewards are already granted: this only shows them.
void SurveyRoomScene::showBondPoints(const std::vector<BondPointChange>& changes,
                                     const Callback<>& goOn) {
  CharacterList charas;
  RewardReceivePopupParams rewards{.onComplete = goOn};
  // The rewards of all characters go into one popup: a story for one and a costume for another
  // make one id in each list.
  for (const BondPointChange& change : changes) {
    charas.push_back(&change.chara);
    std::ranges::copy(change.rewards.characterStoryIds, std::back_inserter(rewards.charaStoryIds));
    std::ranges::copy(change.rewards.costumeIds, std::back_inserter(rewards.costumeIds));
  }
  // front() requires at least one change, so the list must not be empty.
  bondPoints_.show(charas, changes.front().addPoint, [this, rewards, goOn] {
    // goOn is called on one of two ways: directly when there is nothing to show, or by the reward
    // popup when it completes. Calling it on both would move the actor on twice.
    if (rewards.charaStoryIds.empty() && rewards.costumeIds.empty()) {
      goOn();
    } else {
      game.showOverlay(REWARD_RECEIVE_POPUP_SCENE, rewards);
    }
  });
}

void SurveyRoomScene::willHide() {
  // Found evidence counts as taken and a step as announced however their popups close, and the
  // actor then goes on: its events must no longer reach a screen that is going.
  visit.cancel();
  hideControls();
  lineView_.hide();
  profile_.hide();
  collectItem_.hide();
  surveyUpdate_.hide();
  choicePopup_.hide();
  numberInput_.hide();
  imageMatch_.hide();
}

void SurveyRoomScene::didHide() {
  // The room stays drawn until the screen has gone. params is emptied only now because closing the
  // popups in willHide() can still set off callbacks that use the actor.
  room_.hide();
  params = {};
}

void SurveyRoomScene::setRoom() {
  // The gimmicks depend on the current step as well as on the room, so the room must be drawn
  // again whenever the step changes.
  room_.show(
      *params.room,
      actor().fixedGimmickList().findGimmicksByRoomId(actor().getProgressId(), params.room->roomId),
      {.onObserverGimmick = [this](const FixedGimmick& gimmick) {
        // What comes of it arrives through the events connected in didShow().
        actor().observerGimmick(gimmick);
      }});
}

void SurveyRoomScene::slideControls(bool isAway) {
  const auto slide = [](View& view, Vec2 to) {
    // A short line can end before the controls have finished sliding away. Without this, the old
    // slide would run on against the new one.
    view.cancelAnimations();
    view.animate({.x = to.x, .y = to.y, .time = 100ms});
  };
  // At 0 the groups are in place. Away means y = -200 for uiLayer_ and x = -400 for the back
  // button and the room's name.
  slide(uiLayer_, {0, isAway ? -200.0 : 0});
  slide(backLayer_, {isAway ? -400.0 : 0, 0});
  slide(room_.roomNameGroup, {isAway ? -400.0 : 0, 0});
}

void SurveyRoomScene::showLine(const Line* line, Callback<> onComplete) {
  // A missing line counts as played, and the controls do not move for it.
  if (!line) {
    log::warn("セリフが設定されていません");
    onComplete();
    return;
  }
  lineView_.show();
  slideControls(true);
  // The room is restored before the actor goes on. onComplete() may start the next line at once,
  // and a hide() after it would take that line away again.
  lineView_.setLine(*line, [this, onComplete] {
    playRoomMusic();
    lineView_.cleanLog();
    lineView_.hide();
    slideControls(false);
    onComplete();
  });
}

void SurveyRoomScene::showChoices(const ChoiceSet& choiceSet, Callback<const Choice&> onSelect) {
  const auto select = [this, onSelect](const Choice& choice) {
    // The actor gets the answer after the animation. The choice is captured by value because that
    // is later than this call.
    SelectAnimation::show(container, visit, choice.isCorrect, [this, onSelect, choice] {
      playRoomMusic();
      onSelect(choice);
    });
  };
  choicePopup_.show(choiceSet, actor().getItems(), {.onSelect = select});
}

void SurveyRoomScene::showUpdateSurvey(Callback<> onComplete) {
  // The actor goes on first, so the room is drawn for whatever the rest of the gimmick leaves;
  // on a screen that is being left there is no room to draw.
  const Callback<> redraw = visit.guard([this] { setRoom(); });
  // Only the redraw is guarded. If willHide() closes the popup, the visit is already cancelled:
  // onComplete() still moves the actor on, and the drawing is dropped.
  surveyUpdate_.show(isAdFree(), [onComplete, redraw] {
    onComplete();
    redraw();
  });
  // Neither the log nor the header waits for the popup to close. Both take the step that the actor
  // holds now.
  game.analytics.logEvent("survey_progress", {{"part_id", params.part.partId},
                                              {"progress_id", actor().getProgressId()}});
  reloadLastAction();
}

/// Every room is this same scene, so the way to another leads through the black one.
void SurveyRoomScene::gotoNextRoom(const Room& room) {
  // The parameters are copied now, because didHide() may have emptied params by the time the black
  // scene calls this.
  const auto arrive = [this, next = params.to(&room)] {
    game.gotoScene2(SURVEY_ROOM_SCENE, next, {.time = 300ms});
  };
  game.gotoScene2(EMPTY_SCENE, {.time = 200ms, .onComplete = arrive}, {.time = 400ms});
}

void SurveyRoomScene::backToMapPage() {
  // The map would send the player on to this room anyway, so the detour is spared.
  if (const Room* room = actor().getFirstRoom()) {
    gotoNextRoom(*room);
  } else {
    game.gotoScene2(SURVEY_MAP_SCENE, params.to(nullptr));
  }
}

void SurveyRoomScene::onTapBack() {
  // There are three ways back, tried in this order: the room before this one, the map if the step
  // allows it, and out of the part. From a small room off a hall, the first tap leads to the hall
  // and the next to the map.
  if (const Room* parent = actor().rooms().findByRoomId(params.room->prevRoomId.value_or(""))) {
    gotoNextRoom(*parent);
  } else if (actor().progress().isUsableMap) {
    backToMapPage();
  } else {
    params.part.onBack();
  }
}

bool SurveyRoomScene::onKey(const KeyEvent& key) {
  if (!isShortcut(key)) {
    return false;
  }
  const FixedGimmick& gimmick = *actor().getUpdateFixGimmick();
  const Room* target = actor().rooms().findByRoomId(gimmick.surveyObject->roomId);
  // This compares addresses and not ids, so params.room has to point into the actor's own rooms.
  if (target == params.room) {
    log::print("キーオブジェクトを調べます");
    actor().observerGimmick(gimmick);
  } else if (target && target->prevRoomId == params.room->roomId) {
    // The target opens off this room, so it can be entered directly.
    log::print("小部屋に移動します");
    gotoNextRoom(*target);
  } else {
    log::print("マップに戻ります");
    // From anywhere else the way leads over the map, where further presses find the floor and the
    // room.
    game.gotoScene2(SURVEY_MAP_SCENE, params.to(nullptr));
  }
  return true;
}

}  // namespace

void defineSurveyRoomScene(Game& game) {
  defineScene<SurveyRoomScene>(game, SURVEY_ROOM_SCENE);
}

}  // namespace zq
