/*
 * Keeps used skeletons in an invisible group and moves them back into view on request, loading one
 * only when none is parked.
 */
#include "view/spine_cache.hpp"

#include "core/log.hpp"
#include "platform/display/stage.hpp"

namespace zq {

SpineParking::SpineParking(Stage& stage) : hidden_(stage.root().add<Group>()) {
  hidden_.isVisible = false;
}

SpineHelper* SpineParking::take(const std::string& key, Group& parent) {
  // Empties the place as it reads it, so the skeleton can be parked there again later. An unknown
  // key and a skeleton destroyed meanwhile both give null.
  SpineHelper* spine = std::exchange(parked_[key], {}).get();
  if (spine) {
    parent.insert(*spine);
  }
  return spine;
}

bool SpineParking::park(const std::string& key, SpineHelper& spine) {
  Weak<SpineHelper>& place = parked_[key];
  // Parking the same skeleton twice is accepted.
  if (place && place.get() != &spine) {
    spine.destroy();
    return false;
  }
  spine.resetColor();
  hidden_.insert(spine);
  place = spine;
  return true;
}

SpineHelper& SpineCache::get(const std::string& dir, const std::string& skeleton, Group& parent) {
  const std::string key = dir + "/" + skeleton;
  if (SpineHelper* parked = parking_.take(key, parent)) {
    log::print("spine キャッシュにヒットしました", key);
    return *parked;
  }
  log::print("spine キャッシュがありませんでした", key);
  return loader_.load(parent, {.dir = dir, .skeleton = skeleton});
}

void SpineCache::hide(SpineHelper& spine) {
  const std::string key = spine.dir + spine.skeletonName;
  // Has to come before `park`, which may destroy the skeleton.
  spine.clearEventListeners();
  log::print(parking_.park(key, spine) ? "spine をキャッシュします" : "登録済みのspineです", key);
}

}  // namespace zq
