// The whole of advertising, put together: the local supply, the networks and the game's policy.
#pragma once

#include "util/ads/ad_selector.hpp"
#include "util/ads/adnetworks/networks.hpp"
#include "util/ads/local_ads.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {

class LocalAdView;
class SceneManager;
struct Device;

class Advertising {
public:
  Advertising(Ui& ui, Device& device);

  /// Reads the store's ad settings, starts preloading and starts the helper's timers.
  void init(PlayerState& player, const SceneManager& scenes);

  AdsHelper& helper() { return helper_; }
  LocalAds& supply() { return supply_; }

private:
  std::unique_ptr<AdNetwork> makeNetwork(const std::string& name);
  void reportError(const std::string& message, const SceneManager& scenes);

  Device& device_;
  /// Apart from the game's dice, so that the choice of an ad never changes a seeded game.
  Random random_;
  AdSelector selector_;
  /// Before the plugin's view, whose ads on the game's screen lie above the helper's layers.
  AdsHelper helper_;
  LocalAdView& view_;
  LocalAds supply_;
  AdEnvironment environment_;
};

}  // namespace zq
