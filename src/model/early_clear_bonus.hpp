// The challenge of playing through the main story within a time limit.
#pragma once

#include "core/joined.hpp"
#include "core/time.hpp"
#include "extension/outcome.hpp"
#include "model/saved_document.hpp"

namespace zq {

class PlayerState;

/// Every decision asks the game server for the time, so the device's clock cannot win it.
class EarlyClear {
public:
  static constexpr char START_CONDITION_PART[] = "part_2_story_1";
  static constexpr char CLEAR_CONDITION_PART[] = "part_6_story_3";

  struct Reward {
    const char* name;
    /// "fanbook" or "achievement".
    const char* type;
    /// The fanbook's item id, or the achievement's id.
    const char* id;
  };

  static constexpr Reward FANBOOK_REWARD{"早期ボーナス特典ファンブック", "fanbook", "early_bonus"};
  static constexpr Reward ACHIEVEMENT_REWARD{"早期クリア実績", "achievement", "早期クリア"};
  static constexpr Reward REWARD_LIST[] = {FANBOOK_REWARD, ACHIEVEMENT_REWARD};

  explicit EarlyClear(PlayerState& player);

  /// Whether the challenge must be started before this part is played.
  bool checkStartCondition(std::string_view partId) const;
  /// Calls nothing back unless `checkStartCondition` holds.
  void start(Scope& scope, std::string_view partId, const Outcome<>& outcome);

  /// The last second that is in time, while the challenge runs.
  std::optional<Time> getLimitDate() const { return isFinished_ ? std::nullopt : endDateTime_; }
  std::optional<Time> getEndDate() const { return endDateTime_; }

  /// Ends the challenge as lost when its time has run out. Calls nothing back before the start,
  /// and replaces a check that is still waiting for the server.
  void checkExpire(Scope& scope, Callback<> onOverTime, Callback<> onNotOverTime = {});
  /// Judges a running challenge, if this is the ending that it asks for.
  void finish(std::string_view partId);

  bool canReceivedReward() const { return isFinished_ && isCleared_ && !isReceived_; }
  /// Hands out `REWARD_LIST`. After a failure it may be called again: nothing is given twice.
  void receive(Scope& scope, const Outcome<>& outcome);

  void save();

private:
  PlayerState& player_;
  SavedDocument document_;
  std::optional<Time> beganDateTime_;
  std::optional<Time> endDateTime_;
  bool isStarted_ = false;
  bool isFinished_ = false;
  bool isCleared_ = false;
  bool isReceived_ = false;
  Joined<> finishing_;
  Scope scope_;
  Scope checking_ = scope_.child();
};

}  // namespace zq
