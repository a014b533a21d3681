// The bond-event rewards already granted, so that one reported again is not paid twice.
#pragma once

#include "model/saved_flags.hpp"

namespace zq {

class EventRewardBag {
public:
  explicit EventRewardBag(Database& db) : granted_(db, "event_reward_bag") {}

  void add(std::string rewardId) { granted_.set(std::move(rewardId)); }
  bool isAdded(std::string_view rewardId) const { return granted_.has(rewardId); }
  void save() { granted_.save(); }

private:
  SavedFlags granted_;
};

}  // namespace zq
