/*
 * Answers questions about a player's progress by testing the set of conditions that a file gives
 * for a status.
 */
#include "model/app_review.hpp"

#include "core/lists.hpp"
#include "model/player_state.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {

AppReview AppReview::load(PlayerState& player, std::string episodeId, const std::string& filepath) {
  return {player, std::move(episodeId), player.services.files.loadJson(filepath)};
}

AppReview::AppReview(PlayerState& player, std::string episodeId, const JsonReader& file)
    : player_(player),
      episodeId_(std::move(episodeId)),
      data_(file["data"].list(ConditionSet::read)) {}

bool AppReview::holds(std::string_view status) const {
  const ConditionSet* set = findBy(data_, &ConditionSet::status, status);
  // A set without conditions holds outright; a missing set does not.
  if (!set || !set->conditions) {
    return set != nullptr;
  }
  // Taken by value, so the episode id is written to a copy and not to the stored set.
  return std::ranges::all_of(*set->conditions, [this](UnlockCondition condition) {
    condition.episodeId = episodeId_;
    return condition.holds(player_);
  });
}

}  // namespace zq
