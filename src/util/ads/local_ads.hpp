// The ad supply of this machine: one plugin that speaks every network's events and draws its own
// ads.
#pragma once

#include <memory>
#include <set>

#include "core/scheduler.hpp"
#include "util/ads/ad_plugin.hpp"
#include "util/ads/ad_surface.hpp"

namespace zq {

class LocalAds {
public:
  /// How a video behaves once it is asked to show.
  /// A late one starts only after the game has given up waiting for it.
  enum class Playback { plays, failsToStart, neverStarts, getsStuck, startsLate };

  LocalAds(Scheduler& scheduler, AdSurface& surface) : scheduler(scheduler), surface(surface) {}

  /// The plugin of a network, by its name in the settings; null for an unknown one. It must not
  /// outlive this.
  std::unique_ptr<AdPlugin> makePlugin(const std::string& network);

  Scheduler& scheduler;
  AdSurface& surface;
  /// The faults of real networks, on request.
  std::set<AdType> soldOut;
  Playback playback = Playback::plays;
  /// A banner or rectangle taken down says nothing of it.
  bool hidesSilently = false;
};

}  // namespace zq
