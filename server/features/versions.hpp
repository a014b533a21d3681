// The gate that keeps old clients out, and everybody during maintenance.
#pragma once

#include "server/api.hpp"

namespace zq::server {

/// Refuses with one of the three codes that block the game, as "versions.json" decides.
void requireCurrentClient(const Call& call);

}  // namespace zq::server
