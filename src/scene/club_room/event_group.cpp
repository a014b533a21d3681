/*
 * Shows the events of one group and leads from each to its character's page. If the group is not
 * in the loaded data yet, a notice with a way back to the club room stays up until a later data
 * set contains it.
 */
#include "scene/club_room/event_group.hpp"

#include "scene/chara_level_detail.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "view/back_btn.hpp"
#include "view/club_room/event_group.hpp"
#include "view/modal.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

class EventGroupScene : public ContainerScene<EventGroupParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // Added at each showing and removed in didHide; without the removal the tiles would pile up
    // over repeated visits.
    background_.addRepeatMoveImage("image/ui/repeat_tile/tilepattern_2.png",
                                   {.height = CONTENT_HEIGHT});
    if (!showGroup()) {
      waitForGroup();
    }
    header_.show({.onBack = wayBack()});
  }

  void didHide() override {
    header_.hide();
    view_.clear();
    background_.removeChildren();
  }

  // Returns false and leaves the view untouched while the group is unknown. It serves both the
  // first attempt and the retries from waitForGroup.
  bool showGroup() {
    const KizunaEvents& events = player.kizunaEvents().load();
    const KizunaGroup* group = events.findGroup(params.eventGroupId);
    if (group) {
      view_.setEventGroup(*group, events.findEventsByGroupId(params.eventGroupId));
    }
    return group != nullptr;
  }

  void waitForGroup() {
    ui.modal.show(visit, {.message = tr("イベント情報を取得中"),
                          .buttonLabels = {tr("前の画面に戻る")},
                          .buttonListener = [this] { game.gotoScene2(CLUB_ROOM_SCENE); },
                          .buttonWidth = 240});
    // Stays connected for the rest of the visit, so later data redraws the group too.
    player.kizunaEvents().dataSet.connect(visit, [this] {
      if (showGroup()) {
        ui.modal.hide();
      }
    });
  }

  // Copies params, so that the return leads to the same group with its own onBack intact, even if
  // this scene has since been opened for another.
  Callback<> wayBack() {
    return [this, here = params] { game.gotoScene2(EVENT_GROUP_SCENE, here); };
  }

  void goBack() {
    if (params.onBack) {
      params.onBack();
    } else {
      game.gotoScene2(CLUB_ROOM_SCENE);
    }
  }

  View& background_ = container.addGroup();
  EventGroup& view_ = container.add<EventGroup>(
      [this](const KizunaEvent& event) {
        // The character's page gets wayBack as its onBack and so returns here instead of to the
        // club room.
        game.gotoScene2(CHARA_LEVEL_DETAIL_SCENE, {event.eventId, params.eventGroupId, wayBack()});
      },
      [this] { tutorial_.show({.tutorialIds = {"絆イベントについて"}}); });
  View& headerLayer_ = container.addGroup();
  BackBtn& backBtn_ = container.add<BackBtn>({.onRelease = [this] { goBack(); }});
  View& popups_ = container.addGroup();
  Header header_{game, headerLayer_, popups_};
  TutorialView& tutorial_ = popups_.add<TutorialView>();
};

}  // namespace

void defineEventGroupScene(Game& game) {
  defineScene<EventGroupScene>(game, EVENT_GROUP_SCENE);
}

}  // namespace zq
