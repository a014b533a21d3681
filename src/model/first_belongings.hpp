// What every player has from the first start.
#pragma once

namespace zq {

class PlayerState;

/// The starting club members, costumes and conversations. It runs at every start and gives only
/// what is missing, so a patch can add to them.
void grantFirstBelongings(PlayerState& player);

}  // namespace zq
