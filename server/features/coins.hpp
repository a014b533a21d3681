// What other features need of the coin accounts.
#pragma once

#include "server/api.hpp"

namespace zq::server {

struct Coins {
  int free = 0;
  int paid = 0;
};

/// Adds a record to the account; negative amounts spend. A purchase's record names its zougenId.
void grantCoins(const Call& call, long userId, Coins coins, const std::string& abstract,
                const std::optional<std::string>& zougenId = std::nullopt);
/// The balances and the records, as the game reads them.
Json coinPassbook(const Call& call, long userId);

}  // namespace zq::server
