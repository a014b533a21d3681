// The characters' skeletons that no screen is showing.
#pragma once

#include "view/spine_cache.hpp"

namespace zq {

/// Character skeletons, by character id. The dialogue has a cache of its own, so that its
/// characters never pass to other screens.
class CharaSpineCache {
public:
  CharaSpineCache(Stage& stage, SpineLoader& loader) : loader_(loader), parking_(stage) {}

  SpineHelper& get(const std::string& charaId, const std::string& skeleton, Group& parent);
  /// For any record of a character.
  SpineHelper& get(const auto& chara, Group& parent) {
    return get(chara.charaId, chara.skeleton, parent);
  }
  /// Takes a skeleton back, without its colour.
  void hide(const std::string& charaId, SpineHelper& spine);

private:
  SpineLoader& loader_;
  SpineParking parking_;
};

}  // namespace zq
