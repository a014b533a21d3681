// The investigation's map screen.
#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/kizuna_event.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/survey_screen.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/debug/survey.hpp"
#include "view/modal.hpp"
#include "view/survey/survey_map.hpp"

namespace zq {
namespace {

/// Every so many floors drawn in one visit bring an interstitial.
constexpr int AD_INTERVAL = 10;

// Draws the map and turns the choice of a room into a change of scene. didHide() empties params
// and with it this screen's hold on the actor, so actor() must not be used after that.
class SurveyMapScene : public SurveyScreen {
public:
  explicit SurveyMapScene(Game& game) : SurveyScreen(game, SURVEY_MAP_SCENE) {}

private:
  void willShow() override;
  void willHide() override;
  void didHide() override { params = {}; }
  bool onKey(const KeyEvent& key) override;
  void onTapBack() override { params.part.onBack(); }

  void countFloor();
  void showInterstitial();
  void enterRoom(const Room& room) { game.gotoScene2(SURVEY_ROOM_SCENE, params.to(&room)); }

  SurveyMap& map_ = sceneryLayer_.add<SurveyMap>();
  SurveyControlView& stepField_ = backLayer_.add<SurveyControlView>();
  int floorsDrawn_ = 0;
};

void SurveyMapScene::willShow() {
  floorsDrawn_ = 0;
  map_.show({.rooms = &actor().rooms(),
             .openRooms = actor().progress().getRooms(),
             .onSelect = [this](const Room& room) { enterRoom(room); },
             .onChangeFloor = [this] { countFloor(); }});
  if (game.settings.isDebug) {
    // The guard stops a late change of step once the visit is over, when params may be empty.
    stepField_.show(actor().getProgressId(), visit.guard([this](std::optional<int> progressId) {
      actor().updateSurvey(progressId);
      reloadLastAction();
    }));
  }
  ui.bgm.play("audio/bgm/" + actor().progress().bgm);
  // A step that begins in a room passes over the map, so neither the ad nor the controls appear on
  // the way.
  if (const Room* room = actor().getFirstRoom()) {
    enterRoom(*room);
    return;
  }
  if (params.showAd) {
    showInterstitial();
  }
  showControls();
}

void SurveyMapScene::willHide() {
  hideControls();
  map_.hide();
  stepField_.hide();
}

void SurveyMapScene::countFloor() {
  // The 10th, 20th and 30th floor bring an ad, the 9th and 11th do not.
  if (++floorsDrawn_ % AD_INTERVAL == 0) {
    showInterstitial();
  }
}

void SurveyMapScene::showInterstitial() {
  ui.ads.showInterstitial(visit, "resume", {.defaultCloseAlpha = 1, .gotoShop = [this] {
                                              gotoShop(&SurveyParams::showAd);
                                            }});
}

bool SurveyMapScene::onKey(const KeyEvent& key) {
  if (!isShortcut(key)) {
    return false;
  }
  const Rooms& rooms = actor().rooms();
  // isShortcut() has already made sure that both pointers are set.
  const std::string& roomId = actor().getUpdateFixGimmick()->surveyObject->roomId;
  const Room* target = rooms.findByRoomId(roomId);
  const auto floor = rooms.getFloorByRoomId(roomId);
  // One press makes one move. With the target on floor 3 and floor 1 on view, the first press
  // turns to floor 3 and the second enters the room.
  if (floor && floor != map_.getNowFloor()) {
    map_.setFloorOnKey(*floor);
    return true;
  }
  // A room without a floor cannot be entered from the map, so this goes to the room before it. The
  // shortcut of the room screen leads on from there.
  if (!floor && target && target->prevRoomId) {
    target = rooms.findByRoomId(*target->prevRoomId);
  }
  if (target) {
    enterRoom(*target);
  }
  return true;
}

}  // namespace

void showCharaDetailPage(Game& game, Scope& visit, const Character& chara, SurveyParams map) {
  const KizunaEvents& events = game.player.kizunaEvents().load();
  if (const KizunaEvent* event = events.findDefaultEventOfChara(chara.charaId)) {
    // A shop on the way takes the overlay down, and the page comes back as a scene of its own.
    const auto backToMap = [&game, map = std::move(map)] {
      // With the overlay still up, the map lies beneath it and only has to be uncovered. Otherwise
      // it is opened anew from the copied parameters, which have also kept the actor alive.
      if (game.scenes.overlayId() == CHARA_LEVEL_DETAIL_SCENE.name) {
        game.hideOverlay();
      } else {
        game.gotoScene2(SURVEY_MAP_SCENE, map);
      }
    };
    game.showOverlay(CHARA_LEVEL_DETAIL_SCENE, {event->eventId, event->eventGroupId, backToMap});
  } else {
    // There are two reasons for finding no event, and isLoaded() tells them apart: the character
    // has none, or the events have not arrived yet.
    game.ui.modal.showNotice(visit,
                             game.ui.tr(events.isLoaded() ? "このキャラのキズナはまだありません"
                                                          : "イベント情報を取得中"));
  }
}

void defineSurveyMapScene(Game& game) {
  defineScene<SurveyMapScene>(game, SURVEY_MAP_SCENE);
}

}  // namespace zq
