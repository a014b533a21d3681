// What every screen that gives presents does around a gift.
#pragma once

#include "model/chara_level_actor.hpp"
#include "model/club_room/bg.hpp"

namespace zq {

class Game;
class GiveToCharaView;
class UnlockRoomChara;
class View;

class GiftFlow {
public:
  /// The giving animation is shown in one layer, the celebration of new members in the other.
  GiftFlow(Game& game, View& animationLayer, View& popupLayer);

  /// Offers the video and tells of failures until the scope is cancelled.
  void follow(Scope& visit, Callback<const CharaLevelActor::Added&> onAdded);
  /// Plays the giving animation, then presents the rewards.
  void play(const CharaLevelActor::Added& gift, Callback<> onPlayed = {});
  /// New members, the other rewards, then the news of the true end.
  void presentRewards(const CharaLevelActor::Added& gift);
  /// Once in a lifetime, when the true end has opened and is not yet cleared.
  void showUnlockTrueEndPopup();

private:
  void offerVideo(Scope& visit, const Callback<bool>& goOn);
  void tellFailure(Scope& visit, const std::string& errorCode);
  void showRewardOverlay(const CharaLevelActor::Added& gift);

  Game& game_;
  /// Read again at every gift.
  Bgs backgrounds_;
  GiveToCharaView& giving_;
  UnlockRoomChara& celebration_;
  Scope playing_;
};

}  // namespace zq
