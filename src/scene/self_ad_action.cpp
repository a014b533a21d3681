/*
 * Carries out the text actions attached to announcements and shows the announcements on the home
 * screen. An action is parsed into a kind, a target and parameters, then opens a URL, an overlay
 * or a scene. Unknown targets and scenes that refuse to be opened from data are dropped before
 * anything changes.
 */
#include "scene/self_ad_action.hpp"

#include "config/settings.hpp"
#include "model/episode.hpp"
#include "model/self_ad_action.hpp"
#include "model/user.hpp"
#include "platform/native/system.hpp"
#include "scene/game.hpp"
#include "scene/scene_id.hpp"
#include "view/self_ads.hpp"

namespace zq {
namespace {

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
  // A refused action returns before hideOffer, so the announcement stays on the screen.
  if (!game.scenes.opensFromData(action.target, SceneTexts(action.params))) {
    log::warn("このシーンはお知らせからは開けません", action.target);
    return;
  }
  if (action.kind == showOverlay) {
    hideOffer();
    game.showOverlay(SceneId<std::any>{action.target.c_str()});
    return;
  }
  if (action.params.contains("episodeId")) {
    // Set before the scene changes, so the new scene already finds the chosen episode.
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
    // Marked only when there is something to show. An empty selection leaves the next offer free
    // to try again.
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
