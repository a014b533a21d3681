/*
 * Holds what all ad networks share: a unit is presented only if it is loaded, options are laid
 * over its arguments, and a network keeps one unit per key. Subclasses supply the real work in
 * present, start and makeResource.
 */
#include "util/ads/ad_network.hpp"

#include <nlohmann/json.hpp>

#include "core/log.hpp"

namespace zq {

void AdResource::show(AdShowListeners listeners, const AdOptions& options) {
  // Cleared for each showing, so that a reward earned by an earlier video does not count for this
  // one.
  isRewarded = false;
  showListeners = std::move(listeners);
  if (isLoaded()) {
    present(options);
  } else {
    showListeners.onFailure();
  }
}

JsonReader AdResource::mergeArgs(const JsonReader& args, const Json& extra,
                                 const AdOptions& options) {
  const JsonReader first = firstArg(args);
  // Later layers win: the record, then extra, then the options. With a position of y 40 and
  // forceBottom both set, positionY is first 40 and ends as "forceBottom". A first argument that
  // is no object counts as an empty one.
  Json merged = first.raw().is_object() ? first.raw() : Json::object();
  merged.update(extra);
  if (options.fadeTime) {
    merged["fadeTime"] = options.fadeTime->count();
  }
  if (options.position) {
    merged["positionX"] = options.position->x;
    merged["positionY"] = options.position->y;
  }
  if (options.forceBottom) {
    merged["positionY"] = "forceBottom";
  }
  return {std::move(merged), "ad arguments"};
}

void AdNetwork::init(OnStarted onStarted, const JsonReader& initArgs) {
  if (!isInitialized_) {
    // Stored before start, because a network may announce itself from inside it, as Adfully does.
    // The subclass has to set isInitialized_; the guard above relies on it.
    onStarted_ = std::move(onStarted);
    start(initArgs);
  }
}

AdResource& AdNetwork::createResource(const AdResourceEntry& entry) {
  const std::string key = keyOf(entry);
  if (AdResource* existing = findResource(key)) {
    log::print("WARNING: 作成済みですよ", entry.id);
    return *existing;
  }
  return *resources_.emplace(key, makeResource(entry)).first->second;
}

AdResource* AdNetwork::findResource(const std::string& key) const {
  const auto found = resources_.find(key);
  return found == resources_.end() ? nullptr : found->second.get();
}

}  // namespace zq
