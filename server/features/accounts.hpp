// What other features need of the accounts.
#pragma once

#include "server/api.hpp"

namespace zq::server {

/// The caller's account, refused when it has moved to another device than `deviceId`.
long userOnThisDevice(const Call& call);

/// The account's token has been used, so its device has it: a registration asked again from that
/// device no longer gets this account.
void endRegistration(const Call& call, long userId);

}  // namespace zq::server
