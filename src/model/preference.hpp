// The player's volumes.
#pragma once

#include <optional>

#include "model/saved_document.hpp"

namespace zq {

/// Each from 0 to 1.
struct Volumes {
  std::optional<double> bgmVolume;
  std::optional<double> seVolume;
  /// Over all sound; a developer's setting that is not applied at the start.
  std::optional<double> audioVolume;
};

class Preference {
public:
  explicit Preference(Database& db);

  double bgmVolume() const { return volumes_.bgmVolume.value_or(1); }
  double seVolume() const { return volumes_.seVolume.value_or(1); }
  double audioVolume() const { return volumes_.audioVolume.value_or(1); }

  /// Saves the volumes that are given and keeps the others.
  void update(const Volumes& changes);

private:
  SavedDocument document_;
  Volumes volumes_;
};

}  // namespace zq
