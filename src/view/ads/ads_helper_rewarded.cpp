// Rewarded videos, with the retries and fallbacks that shield the player from a network's faults.
#include "config/settings.hpp"
#include "platform/native/system.hpp"
#include "platform/net/http.hpp"
#include "util/ads/ad_selector.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/button.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

constexpr const char* BLOCKER = "reward_video";
constexpr Duration NOT_SHOWN_LIMIT = 10s;
constexpr Duration STUCK_LIMIT = 5s;
constexpr Duration RETRY_DELAY = 1s;
constexpr Duration SIMULATOR_REWARD_DELAY = 2s;

// Binds only the outcomes to the owner. The probe and the timers run on the helper's own scope_.
RewardCallbacks guarded(Scope& owner, const RewardCallbacks& callbacks) {
  return {owner.guard(callbacks.onRewardSuccess), owner.guard(callbacks.onRewardFailure),
          owner.guard(callbacks.onNoFill), owner.guard(callbacks.onNoNetwork)};
}

}  // namespace

/// One chosen video. It lives as long as a timer or a report may still come, and the first of
/// those that decides gives the outcome.
class AdsHelper::RewardAttempt : public std::enable_shared_from_this<RewardAttempt> {
public:
  /// `hidesWaitModal`: the attempt belongs to the messaged form, whose wait modal would lie above
  /// the frame of a fallback ad.
  RewardAttempt(AdsHelper& ads, AdResource& video, RewardCallbacks callbacks, bool hidesWaitModal)
      : ads_(ads),
        video_(video),
        callbacks_(std::move(callbacks)),
        hidesWaitModal_(hidesWaitModal) {}

  // The blocker and the watchdog are set before the video is asked to show, so a report from
  // within that call finds both in place and can undo them.
  void start() {
    hold();
    watchdog_ = ads_.scope_.after(NOT_SHOWN_LIMIT, step(&RewardAttempt::onNeverShown));
    video_.show({step(&RewardAttempt::onShown), step(&RewardAttempt::onHidden),
                 step(&RewardAttempt::onFailure)});
  }

private:
  // The bound shared pointer keeps the attempt alive while a timer or the video holds the
  // callback. It needs an existing shared owner, so start is called on the result of make_shared
  // and not from the constructor.
  Callback<> step(void (RewardAttempt::*member)()) {
    return std::bind_front(member, shared_from_this());
  }

  void onNeverShown() {
    // From here on the fallback gives the outcome, and a late report of the video can only clean
    // up. A watched fallback counts as the reward; a failed one is reported as no fill, which the
    // retrying forms answer with another attempt while tries remain.
    isDecided_ = true;
    const auto endWith = [this](Callback<> outcome) {
      return [self = shared_from_this(), outcome] {
        self->release();
        outcome();
      };
    };
    const Callback<> onWatched = endWith(callbacks_.onRewardSuccess);
    const Callback<> onFailure = endWith(callbacks_.onNoFill);
    if (hidesWaitModal_) {
      ads_.hideModalThen([&ads = ads_, onWatched, onFailure] {
        ads.showFallbackInterstitial(onWatched, onFailure);
      });
    } else {
      ads_.showFallbackInterstitial(onWatched, onFailure);
    }
  }

  void onShown() {
    watchdog_.cancel();
    ads_.lowerVolume();
    // A video shown after the 10 s limit still has its sound lowered, but gets no way out, since
    // the fallback already owns the outcome.
    if (!isDecided_) {
      watchdog_ = ads_.scope_.after(STUCK_LIMIT, step(&RewardAttempt::offerWayOut));
    }
  }

  /// The modal waits behind the video: the player sees it only if that has gone without a report.
  void offerWayOut() {
    ads_.ui_.modal.showNotice(
        ads_.scope_, ads_.ui_.tr("広告が再生できない不具合"),
        [self = shared_from_this()] { self->finish(self->callbacks_.onRewardSuccess); });
  }

  /// Any other kind of ad has no reward to report: having seen it is enough.
  void onHidden() {
    const bool isEarned = video_.isRewarded || video_.adType != AdType::rewardedVideo;
    finish(isEarned ? callbacks_.onRewardSuccess : callbacks_.onRewardFailure);
  }

  void onFailure() { finish(callbacks_.onNoFill); }

  /// Keys are not counted, so the blocker is this attempt's only until a later one takes it: a
  /// late report of a video given up on must not lift the hold of the offer after it.
  void hold() {
    ads_.addBlocker(BLOCKER);
    ads_.rewardBlockerHolder_ = holdId_;
  }

  // If attempt 1 was given up and attempt 2 has taken the hold, the holder is 2 and a release by 1
  // does nothing. A second release by the same attempt does nothing either, as the holder is then
  // 0.
  void release() {
    if (ads_.rewardBlockerHolder_ == holdId_) {
      ads_.rewardBlockerHolder_ = 0;
      ads_.removeBlocker(BLOCKER);
    }
  }

  // The clean-up runs even for a late report, because a late video lowered the volume too. Only
  // the outcome is limited to the first: a video given up at 10 s and closed at 40 s restores the
  // volume and reports nothing.
  void finish(const Callback<>& outcome) {
    watchdog_.cancel();
    ads_.restoreVolume();
    release();
    if (!std::exchange(isDecided_, true)) {
      outcome();
    }
  }

  AdsHelper& ads_;
  AdResource& video_;
  RewardCallbacks callbacks_;
  Timer watchdog_;
  const bool hidesWaitModal_;
  bool isDecided_ = false;
  // Pre-increment from 0 makes the first id 1, which leaves 0 to mean no holder. ads_ must stay
  // declared above, as this initialiser reads it.
  unsigned holdId_ = ++ads_.rewardAttempts_;
};

void AdsHelper::showRewardedVideo(Scope& owner, const std::string& placement,
                                  const RewardCallbacks& callbacks) {
  attemptRewardedVideo(owner, placement, callbacks, false);
}

void AdsHelper::attemptRewardedVideo(Scope& owner, const std::string& placement,
                                     const RewardCallbacks& callbacks, bool hidesWaitModal) {
  // The probe tells a missing connection from a lack of ads; a video is selected only after it has
  // answered.
  const auto onProbed = [this, placement, hidesWaitModal,
                         outcomes = guarded(owner, callbacks)](const Reply& reply) {
    if (reply.isError) {
      outcomes.onNoNetwork();
    } else if (AdResource* video = selector_.select(placement)) {
      std::make_shared<RewardAttempt>(*this, *video, outcomes, hidesWaitModal)->start();
    } else {
      outcomes.onNoFill();
    }
  };
  ui_.http.request(scope_, {.url = ui_.settings.adHostUrl + "/cgame/status.html"}, onProbed);
}

void AdsHelper::tryRewardedVideo(Scope& owner, const std::string& placement, int tryCount,
                                 const RewardCallbacks& callbacks) {
  retryRewardedVideo(owner, placement, tryCount, callbacks, false);
}

void AdsHelper::retryRewardedVideo(Scope& owner, const std::string& placement, int tryCount,
                                   const RewardCallbacks& callbacks, bool hidesWaitModal) {
  const RewardCallbacks outcomes = guarded(owner, callbacks);
  RewardCallbacks attempt = outcomes;
  // Only a no fill leads to another try; the other three outcomes end the series. With tryCount 2
  // the attempts run with 2, 1 and 0, so at most three are made.
  attempt.onNoFill = [=, this] {
    if (tryCount <= 0) {
      outcomes.onNoFill();
    } else if (ui_.settings.isSimulator) {
      scope_.after(SIMULATOR_REWARD_DELAY, outcomes.onRewardSuccess);
    } else {
      scope_.after(RETRY_DELAY, [=, this] {
        // The outcomes are already bound to the owner, so scope_ can stand in as the owner of the
        // later tries.
        retryRewardedVideo(scope_, placement, tryCount - 1, outcomes, hidesWaitModal);
      });
    }
  };
  attemptRewardedVideo(scope_, placement, attempt, hidesWaitModal);
}

void AdsHelper::tryRewardedVideoWithMessage(Scope& owner, const std::string& placement,
                                            int tryCount, const RewardCallbacks& callbacks) {
  const RewardCallbacks outcomes = guarded(owner, callbacks);
  // The outcome is handed to the message's button, so the caller does not hear of it as soon as
  // the message opens.
  const auto explain = [this](const char* key, Callback<> outcome) {
    return [=, this] {
      ui_.modal.show(scope_,
                     {.message = ui_.tr(key), .buttonLabels = {"OK"}, .buttonListener = outcome});
    };
  };
  // Reached when the tries are used up. The wait modal goes, then an interstitial gets a last
  // chance to earn the reward, and only if that fails is the player told.
  const auto onNoFill = [=, this] {
    hideModalThen([=, this] {
      showFallbackInterstitial(outcomes.onRewardSuccess,
                               explain("動画視聴失敗2", outcomes.onNoFill));
    });
  };
  showWaitModal();
  retryRewardedVideo(scope_, placement, tryCount,
                     {.onRewardSuccess = [=, this] { hideModalThen(outcomes.onRewardSuccess); },
                      .onRewardFailure = explain("動画視聴失敗1", outcomes.onRewardFailure),
                      .onNoFill = onNoFill,
                      .onNoNetwork = explain("動画視聴失敗3", outcomes.onNoNetwork)},
                     true);
}

void AdsHelper::showWaitModal() {
  const auto addHelpButton = [this] {
    if (ui_.settings.isIOS()) {
      ui_.modal.instance()->fg.addButton(
          "3x3_btn_ok_blue.png",
          {.y = 100,
           .width = 280,
           .height = 83,
           .label = "CMが再生されない場合",
           .labelColor = BLACK,
           .onTap = [this] { ui_.system.openUrl(ui_.settings.videoHelpUrl); }});
    }
  };
  ui_.modal.showWaitMessage(scope_, addHelpButton);
}

void AdsHelper::hideModalThen(Callback<> next) {
  if (ui_.modal.isOpen()) {
    ui_.modal.hide({.onComplete = scope_.guard(next)});
  } else {
    next();
  }
}

void AdsHelper::showFallbackInterstitial(Callback<> onWatched, Callback<> onFailure) {
  // showInterstitial calls nothing back for a player with the ad removal, so that case is answered
  // here, with the reward; otherwise the caller would wait for ever.
  if (isAdFree()) {
    return onWatched();
  }
  showInterstitial(scope_, "resume",
                   {.onHidden = onWatched,
                    .onFailure = onFailure,
                    .defaultCloseAlpha = 0,
                    .hideShopButton = true});
}

}  // namespace zq
