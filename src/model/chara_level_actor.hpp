// Turns presents into bond points, and grants the rewards of the levels that they reach.
#pragma once

#include <map>

#include "model/kizuna_event.hpp"

namespace zq {

struct Character;
struct Line;

/// Counts by present id.
using PresentsNum = std::map<std::string, int>;

struct FriendPoint {
  int basePoint = 0;
  /// From the event's skill cards.
  int bonusPoint = 0;
  int totalPoint = 0;
};

/// There is one for the whole run, so a gift is paid out even when its screen has gone. While one
/// gift is on its way to the server, another is ignored. Presents leave the bag only once the
/// server has accepted their points.
class CharaLevelActor {
public:
  static constexpr char ERR_EVENT_ENDED[] = "イベントが終了しました";
  static constexpr int NORMAL_PRESENT_POINT = 25;
  static constexpr int FAVORITE_PRESENT_POINT = 50;

  struct Added {
    const Character& character;
    /// It already has the new total.
    const KizunaEvent& kizunaEvent;
    int prevPoint;
    /// Only what this gift brought.
    BondGifts rewards;
    /// The character's reaction, or null.
    const Line* line;
    bool isFavorite;
    bool isVideoAdBonus;
  };

  explicit CharaLevelActor(PlayerState& player) : player_(player) {}

  /// What these presents are worth to the event's character, before the video bonus.
  FriendPoint calcFriendPoint(const PresentsNum& presentsNum, const KizunaEvent& event) const;
  /// Gives them to the event's character. It goes on with `presentShortage` or `showAdPrompt`.
  void givePresents(const KizunaEvent& event, const PresentsNum& presentsNum);
  /// Grants those that were not received before, and answers what they held.
  BondGifts receiveRewards(const std::vector<BondReward>& rewards);

  Signal<> presentShortage;
  /// The gift goes on when the callback is told whether the video was watched.
  Signal<const Callback<bool>&> showAdPrompt;
  Signal<const Added&> added;
  /// With the error code.
  Signal<const std::string&> failureAddPoint;
  /// The message and the detail of a failed gift, for an error report.
  Signal<const std::string&, const std::string&> reportable;

private:
  bool canGive(const PresentsNum& presentsNum);
  void send(const KizunaEvent& event, const PresentsNum& presentsNum, bool isAdShown);
  void settle(const KizunaEvents::PointsAdded& answer, const PresentsNum& presentsNum,
              bool isAdShown);
  void handOver(Character& chara, const std::string& presentId, int count);
  const Line* chooseReaction(const Character& chara, const PresentsNum& presentsNum);
  void grant(const BondGifts& gifts, BondGifts& granted);

  PlayerState& player_;
  bool isGiving_ = false;
};

}  // namespace zq
