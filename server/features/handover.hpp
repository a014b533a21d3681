// What the accounts need of the handover.
#pragma once

#include "server/api.hpp"

namespace zq::server {

/// The caller's handover code, which only the caller's token opens; nothing before one is issued.
std::optional<std::string> ownHandoverCode(const Call& call, long userId);

/// The new token has reached its device, so the restore that issued it is no longer asked again:
/// its code and the server's copy are gone.
void endRestore(const Call& call, long userId);

}  // namespace zq::server
