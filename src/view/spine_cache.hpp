// Skeletons that wait out of sight for their next use, because loading one is slow.
#pragma once

#include "util/spine_helper.hpp"

namespace zq {

/// Holds at most one skeleton under each key. Parking does not stop it.
class SpineParking {
public:
  explicit SpineParking(Stage& stage);

  /// Moves the key's skeleton into `parent`; null when none is parked.
  SpineHelper* take(const std::string& key, Group& parent);
  /// Destroys the skeleton, and answers false, when another one has the place.
  bool park(const std::string& key, SpineHelper& spine);

private:
  Group& hidden_;
  std::map<std::string, Weak<SpineHelper>> parked_;
};

/// Effect and interface skeletons, by folder and name.
class SpineCache {
public:
  SpineCache(Stage& stage, SpineLoader& loader) : loader_(loader), parking_(stage) {}

  /// `dir` has no trailing "/".
  SpineHelper& get(const std::string& dir, const std::string& skeleton, Group& parent);
  /// Takes a skeleton back, without its colour and its listeners.
  void hide(SpineHelper& spine);

private:
  SpineLoader& loader_;
  SpineParking parking_;
};

}  // namespace zq
