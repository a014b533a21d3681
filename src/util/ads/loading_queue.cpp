/*
 * Moves ad units from a waiting queue into a limited number of loading slots. Success, failure or
 * a timeout frees a slot, and each freed slot lets the queue advance. Units are held by plain
 * pointer, so they must outlive their stay here and any load still under way.
 */
#include "util/ads/loading_queue.hpp"

#include "core/lists.hpp"
#include "core/log.hpp"

namespace zq {

void LoadingQueue::push(AdResource& resource) {
  if (!resource.isAutoLoad && !contains(queue_, &resource)) {
    queue_.push_back(&resource);
  }
  execute();
}

void LoadingQueue::removeFromLoadingList(AdResource& resource) {
  // A load that reports after its timeout finds its slot gone already, and the second removal does
  // nothing.
  if (std::erase(loadingList_, &resource) > 0) {
    execute();
  }
}

AdResource* LoadingQueue::pop() {
  if (loadingList_.size() >= PARALLEL_LIMIT || queue_.empty()) {
    return nullptr;
  }
  AdResource* next = queue_.front();
  queue_.pop_front();
  return next;
}

void LoadingQueue::execute() {
  while (AdResource* resource = pop()) {
    startLoad(*resource);
  }
}

void LoadingQueue::startLoad(AdResource& resource) {
  // `push` checks only the waiting units, so one that is loading can come round again. It still
  // takes a single slot.
  if (!contains(loadingList_, &resource)) {
    loadingList_.push_back(&resource);
  }
  Timer timeout =
      scope_.after(SLOT_TIMEOUT, [this, &resource] { removeFromLoadingList(resource); });
  if (isDebug_) {
    log::print("ad load:", resource.id, "slots:", loadingList_.size());
  }
  const auto onSuccess = [this, &resource, timeout]() mutable {
    timeout.cancel();
    if (isDebug_) {
      log::print("ad loaded:", resource.id);
    }
    resource.loadFailureCount = 0;
    removeFromLoadingList(resource);
  };
  const auto onFailure = [this, &resource, timeout]() mutable {
    timeout.cancel();
    if (isDebug_) {
      log::print("ad load failed:", resource.id, "failures:", resource.loadFailureCount + 1);
    }
    removeFromLoadingList(resource);
    // The slot is freed first, so waiting units go ahead of the retry. Failures one to five queue
    // the unit again and the sixth doesn't, which makes six loads in a row at most. A success
    // resets the count.
    if (++resource.loadFailureCount <= MAX_RETRIES) {
      push(resource);
    }
  };
  resource.load({scope_.guard(onSuccess), scope_.guard(onFailure)});
}

}  // namespace zq
