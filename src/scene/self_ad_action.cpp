#include "scene/self_ad_action.hpp"

#include "config/settings.hpp"
#include "model/episode.hpp"
#include "model/self_ad_action.hpp"
#include "model/user.hpp"
#include "platform/native/system.hpp"
#include "scene/game.hpp"
#include "view/self_ads.hpp"

namespace zq {
namespace {

/// True when the action leads to another scene or an overlay.
bool execAction(Game& game, const std::string& text, SelfAdAction::Values values) {
  using enum SelfAdAction::Kind;
  const SelfAdAction action = SelfAdAction::parse(text, values, Episodes::load(game.files));
  if (action.kind == openUrl) {
    game.ui.system.openUrl(action.target);
    return false;
  }
  if (!game.scenes.isDefined(action.target)) {
    return false;
  }
  if (action.kind == showOverlay) {
    game.showOverlay(SceneId<std::any>{action.target.c_str()});
    return true;
  }
  if (action.params.contains("episodeId")) {
    game.player.user().setEpisodeId(action.params.at("episodeId"));
  }
  game.scenes.gotoScene(action.target, action.params);
  return true;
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
    popup.show(ads, [this](const std::string& action) {
      return execAction(game_, action, SelfAdAction::Values::plain);
    });
  }
}

void execClubRoomAdAction(Game& game, const std::string& action) {
  execAction(game, action, SelfAdAction::Values::any);
}

}  // namespace zq
