// Preloads ad units in the background, so that asking for an ad never waits for a network.
#pragma once

#include <deque>
#include <vector>

#include "util/ads/ad_network.hpp"

namespace zq {

/// A load may report before it returns, so every operation may be entered again from within.
class LoadingQueue {
public:
  static constexpr size_t PARALLEL_LIMIT = 5;
  static constexpr int MAX_RETRIES = 5;
  /// After this a load gives up its slot, though it may still report.
  static constexpr Duration SLOT_TIMEOUT = 3000ms;

  explicit LoadingQueue(Scheduler& scheduler) : scope_(scheduler) {}

  /// Queues the unit, unless it waits already or its network loads it.
  void push(AdResource& resource);
  /// Frees the unit's slot, if it holds one.
  void removeFromLoadingList(AdResource& resource);
  /// Logs the start and the end of every load.
  void enableDebug(bool isEnabled) { isDebug_ = isEnabled; }

private:
  AdResource* pop();
  void execute();
  void startLoad(AdResource& resource);

  Scope scope_;
  std::deque<AdResource*> queue_;
  std::vector<AdResource*> loadingList_;
  bool isDebug_ = false;
};

}  // namespace zq
