// The client of the issue tracker.
#pragma once

#include "extension/network.hpp"

namespace zq {

struct TrackerCard {
  std::string name;
  std::string desc;
  std::string pos = "bottom";
};

/// Files a card in the list that the settings name. Succeeds with the card's web address, and fails
/// with the text of the reply.
void postTrackerCard(Scope& scope, Network& network, const Settings& settings,
                     const TrackerCard& card, const Outcome<const std::string&>& outcome);

}  // namespace zq
