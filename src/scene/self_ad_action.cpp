#include "scene/self_ad_action.hpp"

#include "config/settings.hpp"
#include "model/episode.hpp"
#include "model/self_ad_action.hpp"
#include "model/user.hpp"
#include "platform/native/system.hpp"
#include "scene/game.hpp"
#include "scene/part_progress.hpp"
#include "scene/survey.hpp"
#include "view/self_ads.hpp"

namespace zq {
namespace {

/// The investigation's map and rooms are opened only by the part that runs it, with its actor, and
/// the overlay between parts only by the part router, with the parts it leads from and to.
bool isOpenedByPartsOnly(const std::string& scene) {
  return scene == SURVEY_MAP_SCENE.name || scene == SURVEY_ROOM_SCENE.name ||
         scene == PART_PROGRESS_SCENE.name;
}

/// An action that leads away hides what offered it: before an overlay, which would otherwise
/// open beneath it, and after a change of scene.
void execAction(Game& game, const std::string& text, SelfAdAction::Values values,
                const Callback<>& hideOffer = {}) {
  using enum SelfAdAction::Kind;
  const SelfAdAction action = SelfAdAction::parse(text, values, Episodes::load(game.files));
  if (action.kind == openUrl) {
    game.ui.system.openUrl(action.target);
    return;
  }
  if (!game.scenes.isDefined(action.target)) {
    return;
  }
  if (isOpenedByPartsOnly(action.target)) {
    log::warn("このシーンはお知らせからは開けません", action.target);
    return;
  }
  if (action.kind == showOverlay) {
    hideOffer();
    game.showOverlay(SceneId<std::any>{action.target.c_str()});
    return;
  }
  if (action.params.contains("episodeId")) {
    game.player.user().setEpisodeId(action.params.at("episodeId"));
  }
  game.scenes.gotoScene(action.target, action.params);
  hideOffer();
}

}  // namespace

HomeAnnouncements& Game::homeAnnouncements() {
  return part<HomeAnnouncements>(*this);
}

void HomeAnnouncements::offer(SelfAdsPopup& popup) {
  if (wasShown_ || !game_.settings.isSelfAdsEnabled) {
    return;
  }
  const std::vector<SelfAd> ads = SelfAds::load(game_.files).select(game_.player);
  if (!ads.empty()) {
    wasShown_ = true;
    popup.show(ads, [this](const std::string& action, const Callback<>& hidePopup) {
      execAction(game_, action, SelfAdAction::Values::plain, hidePopup);
    });
  }
}

void execClubRoomAdAction(Game& game, const std::string& action) {
  execAction(game, action, SelfAdAction::Values::any);
}

}  // namespace zq
