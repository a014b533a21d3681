/*
 * Builds the networks and their units from the settings, then answers a placement's name with a
 * unit that is loaded. Units are queued for loading when their network reports its start, after
 * they have been hidden, and when select finds them unloaded. The networks own the units;
 * resources_ only points to them by id, so it depends on networks_ staying filled.
 */
#include "util/ads/ad_selector.hpp"

#include "core/log.hpp"

namespace zq {

AdSelector::AdSelector(Scheduler& scheduler, Random& random)
    : random_(random), queue_(scheduler), scope_(scheduler) {}

void AdSelector::init(const AdSettings& settings, const MakeNetwork& makeNetwork,
                      const AdSelectorOptions& options) {
  isDebugMode_ = options.isDebugMode;
  queue_.enableDebug(options.isLoadingLogEnabled);
  for (const AdNetworkEntry& entry : settings.adNetworks) {
    if (auto network = makeNetwork(entry.name)) {
      networks_.try_emplace(entry.name, std::move(network));
    } else {
      log::warn("Unknown ad network:", entry.name);
    }
  }
  for (const AdResourceEntry& entry : settings.resources) {
    addResource(entry);
  }
  // Starting comes after all units are made: a network may report at once, and queueResourcesOf
  // can queue only what resources_ already holds.
  for (const AdNetworkEntry& entry : settings.adNetworks) {
    if (networks_.contains(entry.name)) {
      networks_[entry.name]->init([this](const std::string& name) { queueResourcesOf(name); },
                                  entry.initArgs);
    }
  }
  placements_ = settings.placements;
}

AdResource* AdSelector::select(const std::string& placement) {
  const auto found = placements_.find(placement);
  if (found == placements_.end()) {
    if (isDebugMode_) {
      log::print("WARNING: 広告枠が定義されていません: " + placement);
    }
    return nullptr;
  }
  // A copy, because tried candidates are struck from it while the placement keeps its full list
  // for the next call.
  std::vector<AdCandidate> candidates = found->second.distribution;
  while (!candidates.empty()) {
    // An ordered placement takes the front each time, since the ones before it are erased.
    // Otherwise a draw decides, and once the remaining rates add up to 0 the search ends, so a
    // candidate with rate 0 is never drawn.
    const std::optional<size_t> chosen = found->second.isOrdered ? 0 : draw(candidates);
    if (!chosen) {
      break;
    }
    if (const auto entry = resources_.find(candidates[*chosen].id); entry != resources_.end()) {
      AdResource& resource = *entry->second;
      if (resource.isLoaded()) {
        return &resource;
      }
      queue_.removeFromLoadingList(resource);
      queue_.push(resource);
    }
    candidates.erase(candidates.begin() + *chosen);
  }
  return nullptr;
}

void AdSelector::addResource(const AdResourceEntry& entry) {
  if (!networks_.contains(entry.adNetworkName)) {
    log::warn("The ad", entry.id, "names no listed network:", entry.adNetworkName);
    return;
  }
  AdResource& resource = networks_[entry.adNetworkName]->createResource(entry);
  // The network may answer with a unit it made earlier, so the unit's own id is the key. The
  // listener is connected only for a new id; otherwise one hiding would queue the unit twice.
  if (resources_.try_emplace(resource.id, &resource).second) {
    resource.onHidden.connect(scope_, [this, &resource] { queue_.push(resource); });
  }
}

void AdSelector::queueResourcesOf(const std::string& networkName) {
  for (const auto& [id, resource] : resources_) {
    if (resource->adNetwork.name == networkName) {
      queue_.push(*resource);
    }
  }
}

/// Each candidate's chance is its share of the rates.
std::optional<size_t> AdSelector::draw(const std::vector<AdCandidate>& candidates) {
  int total = 0;
  for (const AdCandidate& candidate : candidates) {
    total += candidate.rate;
  }
  if (total <= 0) {
    return std::nullopt;
  }
  size_t index = 0;
  // With rates 5, 3 and 2 the total is 10. A 7 is more than 5, which leaves 2; that is not more
  // than 3, so index 1 is chosen, as for every number from 6 to 8. The start never exceeds the
  // total, so the index stays within the list.
  for (int left = random_.between(1, total); left > candidates[index].rate; ++index) {
    left -= candidates[index].rate;
  }
  return index;
}

}  // namespace zq
