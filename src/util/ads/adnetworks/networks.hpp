// The wrappers of the networks that are reached through a plugin.
#pragma once

#include "util/ads/ad_network.hpp"
#include "util/ads/ad_surface.hpp"

namespace zq {

/// What a wrapper needs of the game. It outlives the wrappers.
struct AdEnvironment {
  Scheduler& scheduler;
  AdSurface& surface;
  bool isIOS = false;
  bool isSimulator = false;
  /// Posts a message to the error-report endpoint.
  Callback<const std::string&> reportError;
};

/// The wrapper with that name in the settings. `plugin` is null when the build lacks it. The
/// answer is null for an unknown name, and for a network that cannot do without its plugin.
std::unique_ptr<AdNetwork> makeAdNetwork(const std::string& name, std::unique_ptr<AdPlugin> plugin,
                                         const AdEnvironment& environment);

}  // namespace zq
