// What the accounts need of the handover.
#pragma once

#include "server/api.hpp"

namespace zq::server {

/// The caller's handover code, which only the caller's token opens; nothing before one is issued.
std::optional<std::string> ownHandoverCode(const Call& call, long userId);

}  // namespace zq::server
