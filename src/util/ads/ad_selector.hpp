// Turns the name of a placement into an ad unit that is ready to be shown.
#pragma once

#include <functional>

#include "core/random.hpp"
#include "util/ads/loading_queue.hpp"

namespace zq {

/// The developer's logs of the selector and of the loading queue; both off in the game.
struct AdSelectorOptions {
  bool isDebugMode = false;
  bool isLoadingLogEnabled = false;
};

class AdSelector {
public:
  /// Makes the wrapper of a network by its name in the settings; null for an unknown one.
  using MakeNetwork = std::function<std::unique_ptr<AdNetwork>(const std::string& name)>;

  AdSelector(Scheduler& scheduler, Random& random);

  /// Makes the networks and their units, and starts them.
  void init(const AdSettings& settings, const MakeNetwork& makeNetwork,
            const AdSelectorOptions& options = {});
  /// A loaded unit, or null. Every candidate that is found unloaded on the way is queued.
  AdResource* select(const std::string& placement);

private:
  void addResource(const AdResourceEntry& entry);
  void queueResourcesOf(const std::string& networkName);
  std::optional<size_t> draw(const std::vector<AdCandidate>& candidates);

  Random& random_;
  std::map<std::string, std::unique_ptr<AdNetwork>> networks_;
  std::map<std::string, AdResource*> resources_;
  std::map<std::string, AdPlacement> placements_;
  LoadingQueue queue_;
  bool isDebugMode_ = false;
  Scope scope_;
};

}  // namespace zq
