// The game's own announcements on the home screen.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

class PlayerState;

struct SelfAd {
  static SelfAd read(const JsonReader& json);

  bool suitsVersion(double appVersion) const;

  /// Under "image/self_ad/".
  std::string image;
  std::string title;
  std::string description;
  /// An app version, and whether later ("above") or earlier ("bellow") ones count too.
  double condition = 0;
  std::string symbol;
  std::optional<std::string> action;
  bool isClearNormalEnd = false;
  bool isUnlockClubRoom = false;
};

struct SelfAds : Catalogue<SelfAds, SelfAd> {
  static constexpr char FILE_PATH[] = "json/ads/self_ads.json";

  using Catalogue::Catalogue;

  /// Those that suit the player's progress and the app's version, in file order.
  std::vector<SelfAd> select(PlayerState& player) const;
};

}  // namespace zq
