/*
 * Reads the announcements and picks those to show now. The player's progress and the app's version
 * are looked up once, then unsuitable entries are erased from a copy, so the catalogue itself
 * stays whole.
 */
#include "model/self_ads.hpp"

#include "config/settings.hpp"
#include "core/text.hpp"
#include "model/episode.hpp"
#include "model/game_manager.hpp"
#include "model/game_progress.hpp"
#include "model/player_state.hpp"

namespace zq {
namespace {

constexpr const char* NORMAL_END_PART = "part_6_story_3";

}  // namespace

SelfAd SelfAd::read(const JsonReader& json) {
  return {.image = json["image"].text(),
          .title = json["title"].text(""),
          .description = json["description"].text(""),
          .condition = json["condition"].number(0),
          .symbol = json["symbol"].text(""),
          .action = json["action"].maybeText(),
          .isClearNormalEnd = json["isClearNormalEnd"].flag(),
          .isUnlockClubRoom = json["isUnlockClubRoom"].flag()};
}

bool SelfAd::suitsVersion(double appVersion) const {
  // The exact version suits whatever the symbol says. With a condition of 2.5, version 3 needs
  // "above" and version 2 needs "bellow", spelt as here; any other symbol admits 2.5 alone.
  return appVersion == condition || symbol == (appVersion > condition ? "above" : "bellow");
}

std::vector<SelfAd> SelfAds::select(PlayerState& player) const {
  const bool hasNormalEnd = player.gameProgress(MAIN_EPISODE).isClearedPartById(NORMAL_END_PART);
  const bool hasClubRoom = player.gameManager().isClubRoomUnlocked();
  // A version that cannot be parsed counts as 0, which is below every positive condition.
  const double version = parseNumber(player.services.settings.appVer).value_or(0);
  std::vector<SelfAd> selected = data;
  std::erase_if(selected, [&](const SelfAd& ad) {
    // A flag that is not set asks nothing of the player.
    return (ad.isClearNormalEnd && !hasNormalEnd) || (ad.isUnlockClubRoom && !hasClubRoom) ||
           !ad.suitsVersion(version);
  });
  return selected;
}

}  // namespace zq
