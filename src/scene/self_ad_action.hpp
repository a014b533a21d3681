// Carries out the actions of the game's own announcements.
#pragma once

#include <string>

namespace zq {

class Game;
class SelfAdsPopup;

/// Shows the announcements that suit the player, at most once a run, if they are switched on.
class HomeAnnouncements {
public:
  explicit HomeAnnouncements(Game& game) : game_(game) {}

  void offer(SelfAdsPopup& popup);

private:
  Game& game_;
  bool wasShown_ = false;
};

/// For a tap on a picture of the club room's slideshows.
void execClubRoomAdAction(Game& game, const std::string& action);

}  // namespace zq
