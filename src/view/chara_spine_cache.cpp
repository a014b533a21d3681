/*
 * Hands out character skeletons, reusing a parked one when there is one for the id and loading a
 * new one otherwise.
 */
#include "view/chara_spine_cache.hpp"

#include "core/log.hpp"

namespace zq {

SpineHelper& CharaSpineCache::get(const std::string& charaId, const std::string& skeleton,
                                  Group& parent) {
  if (SpineHelper* parked = parking_.take(charaId, parent)) {
    log::print("キャラ Spine をキャッシュから取り出します", charaId);
    return *parked;
  }
  log::print("キャラ Spine を生成します", charaId);
  return loader_.load(
      parent,
      {.dir = "spine_data/characters/", .skeleton = skeleton, .xScale = 0.8, .yScale = 0.8});
}

void CharaSpineCache::hide(const std::string& charaId, SpineHelper& spine) {
  // Parking can be refused when the id is already registered; the result only chooses the log line
  // here.
  const bool isParked = parking_.park(charaId, spine);
  log::print(isParked ? "キャラ Spine をキャッシュします" : "登録済みのキャラspineです", charaId);
}

}  // namespace zq
