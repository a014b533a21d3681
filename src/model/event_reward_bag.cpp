/*
 * Provides the player's single way to the event reward bag, built on its database.
 */
#include "model/event_reward_bag.hpp"

#include "model/player_state.hpp"

namespace zq {

EventRewardBag& PlayerState::eventRewardBag() {
  return model<EventRewardBag>(db);
}

}  // namespace zq
