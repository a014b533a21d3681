// Conditions on the player's progress for asking for a review.
#pragma once

#include "model/part_unlock_condition.hpp"

namespace zq {

/// Each question takes the first set of its status, and is answered no when there is none.
class AppReview {
public:
  static AppReview load(PlayerState& player, std::string episodeId, const std::string& filepath);
  /// Parts are looked up in the progress of that episode.
  AppReview(PlayerState& player, std::string episodeId, const JsonReader& file);

  bool isUnlock() const { return holds(ConditionSet::UNLOCK); }
  bool isShownCondition() const { return isShownTrueEndPart() && !isCleared(); }
  bool isShownTrueEndPart() const { return holds("display_condition"); }
  bool isCleared() const { return holds(ConditionSet::CLEARED); }

private:
  bool holds(std::string_view status) const;

  PlayerState& player_;
  std::string episodeId_;
  std::vector<ConditionSet> data_;
};

}  // namespace zq
