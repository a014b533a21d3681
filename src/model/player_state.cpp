/*
 * Opens the player's database and marks a lost login bonus record before any model exists.
 */
#include "model/player_state.hpp"

#include "core/lists.hpp"
#include "model/login_bonus.hpp"

namespace zq {

PlayerState::PlayerState(const Services& services, const Path& documents, std::string dbName)
    : services(services), db(documents, std::move(dbName)) {
  LoginBonuses::markIfLost(db, services.clock);
}

}  // namespace zq
