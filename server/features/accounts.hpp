// What other features need of the accounts.
#pragma once

#include "server/api.hpp"

namespace zq::server {

/// The caller's account, refused when it has moved to another device than `deviceId`.
long userOnThisDevice(const Call& call);

}  // namespace zq::server
