// The one door through which screens show advertising, and the game's policy on it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "core/signal.hpp"

namespace zq {

class AdResource;
class AdSelector;
class Audio;
class PlayerState;
class Ui;
class View;
struct Line;

struct AdCallbacks {
  Callback<> onShown;
  Callback<> onHidden;
  Callback<> onFailure;
};

struct InterstitialOptions {
  Callback<> onShown;
  /// Exactly one of these two is called, once.
  Callback<> onHidden;
  Callback<> onFailure;
  /// At 0 a framed ad can be closed only when its line has been read.
  double defaultCloseAlpha = 1;
  bool hideShopButton = false;
  /// In place of the way to the ad removal in the shop.
  Callback<> gotoShop;
};

/// Exactly one of them is called.
struct RewardCallbacks {
  Callback<> onRewardSuccess;
  /// The video was closed before the reward.
  Callback<> onRewardFailure;
  Callback<> onNoFill;
  Callback<> onNoNetwork;
};

/// Ads are asked for by placement. Callbacks belong to the `owner` scope; the ad itself does not.
/// With the ad removal, footers, interstitials and rectangles show nothing and call nothing back;
/// rewarded videos are still offered.
class AdsHelper {
public:
  /// How often screens try again for a rewarded video.
  static constexpr int REWARD_TRIES = 8;

  enum class Phase { start, end };

  /// `layer` lies above the scenes and below the banners, the side menu and the modal. It gets the
  /// footers, then the frames of framed ads, then the idle touch area, each above the last.
  AdsHelper(View& layer, AdSelector& selector, Audio& audio);

  /// Once, before any ad is asked for.
  void init(PlayerState& player);

  /// While any key is present, the idle and the resume interstitial are held back. Keys are not
  /// counted, and removing one restarts the idle countdown.
  void addBlocker(const std::string& key) { blockers_.insert(key); }
  void removeBlocker(const std::string& key);
  /// Holds the blocker until the scope is cancelled.
  void addBlocker(Scope& scope, const std::string& key);
  bool isBlocked() const { return !blockers_.empty(); }
  void resetIdleTimer();

  void showFooters();
  void hideFooters();
  /// Shows a banner, trying every second until there is one.
  void show(const std::string& placement, const AdCallbacks& callbacks = {});
  /// One at a time: a second one fails.
  void showRectangle(Scope& owner, const std::string& placement, const AdCallbacks& callbacks = {});
  /// Takes away the placement's banner or rectangle.
  void hide(const std::string& placement);

  void showInterstitial(Scope& owner, const std::string& placement,
                        InterstitialOptions options = {});

  /// What screens call: with a wait modal, failure messages and a last fallback.
  void tryRewardedVideoWithMessage(Scope& owner, const std::string& placement, int tryCount,
                                   const RewardCallbacks& callbacks);
  /// Makes up to `tryCount` further attempts while there is no video.
  void tryRewardedVideo(Scope& owner, const std::string& placement, int tryCount,
                        const RewardCallbacks& callbacks);
  void showRewardedVideo(Scope& owner, const std::string& placement,
                         const RewardCallbacks& callbacks);

  /// The quiet time before an idle interstitial.
  Seconds idleAdsIntervalSec;
  /// Around the idle and the resume interstitial.
  Signal<Phase> interstitial;
  /// Shows the ad removal in the shop, over the scene. Leaving it calls the argument.
  Callback<Callback<>> showRemoveAdsProduct;

private:
  class RewardAttempt;

  bool isAdFree() const;
  void watchForIdleness();
  void checkIdle();
  void watchForResume();
  void interrupt(const std::string& placement);
  void retryBanner(const std::string& placement);
  void fadeFooterLayer(double alpha);
  /// Gives what ends the rectangle as hidden, for an ad whose network may never say so.
  [[nodiscard]] Callback<> presentRectangle(AdResource& ad, const std::string& placement,
                                            const AdCallbacks& callbacks);
  void showFullScreen(AdResource& ad, const std::string& placement, const AdCallbacks& callbacks);
  void showFramed(AdResource& ad, const std::string& placement, const InterstitialOptions& options,
                  const AdCallbacks& callbacks);
  const Line* chooseAdLine();
  void lowerVolume();
  void restoreVolume();
  /// `hidesWaitModal`: the messaged form's attempts, whose wait modal goes before a fallback ad.
  void attemptRewardedVideo(Scope& owner, const std::string& placement,
                            const RewardCallbacks& callbacks, bool hidesWaitModal);
  void retryRewardedVideo(Scope& owner, const std::string& placement, int tryCount,
                          const RewardCallbacks& callbacks, bool hidesWaitModal);
  void showWaitModal();
  /// The modal would lie above the frame of the ad.
  void hideModalThen(Callback<> next);
  void showFallbackInterstitial(Callback<> onWatched, Callback<> onFailure);

  Ui& ui_;
  AdSelector& selector_;
  Audio& audio_;
  PlayerState* player_ = nullptr;
  View& footerLayer_;
  View& interstitialLayer_;
  View& touchAreaLayer_;
  Scope scope_;

  std::set<std::string> blockers_;
  Time lastTouchTime_;
  std::optional<Time> appSuspendTime_;
  std::map<std::string, AdResource*> showingResources_;
  std::map<std::string, Timer> retryTimers_;
  bool isRectangleShown_ = false;
  Timer volumeSafety_;
  /// Rewarded attempts so far, and the one that holds the "reward_video" blocker (0 for none).
  unsigned rewardAttempts_ = 0;
  unsigned rewardBlockerHolder_ = 0;
  std::shared_ptr<const struct Lines> lines_;
};

}  // namespace zq
