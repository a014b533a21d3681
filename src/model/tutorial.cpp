/*
 * Gives the player state its tutorial flags, kept in `db`.
 */
#include "model/tutorial.hpp"

#include "model/player_state.hpp"

namespace zq {

Tutorial& PlayerState::tutorial() {
  return model<Tutorial>(db);
}

}  // namespace zq
