// The developer's overrides, applied in the simulator only.
#pragma once

#include "config/settings.hpp"

namespace zq {

// Settings::load runs this after the patch module's rules and before the settings file, so these
// values beat the defaults and the patch, while a setting named in the file still wins.
inline void applyLocalConfig(Settings& settings) {
  settings.initialScene = {.name = "scene.club_room.club_room"};
  // Being neither staging nor production, this keeps load from choosing the game server by
  // environment.
  settings.env = "local";
  settings.apiUrl = "http://127.0.0.1:3006";
  settings.resUrlBase = "http://127.0.0.1:3007";
  settings.isDebug = true;
  settings.forcePartSelect = true;
  settings.canPlayMultiEpisode = true;
  settings.isIdleAdsEnabled = false;
  settings.idleAdsIntervalSec = 3s;
  settings.idleAdsIntervalSecWhenQuestion = 10s;
  settings.forceShowCharaProfile = true;
  settings.isRewardAdsEnabled = true;
  settings.isPresentCampaignEnabled = true;
}

}  // namespace zq
