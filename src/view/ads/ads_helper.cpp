// Blockers, the idle and resume timers, banners and rectangles.
#include "view/ads/ads_helper.hpp"

#include "config/settings.hpp"
#include "core/clock.hpp"
#include "model/player_state.hpp"
#include "model/product_item_bag.hpp"
#include "platform/display/stage.hpp"
#include "platform/native/system.hpp"
#include "util/ads/ad_selector.hpp"
#include "view/ads/ad_placements.hpp"
#include "view/view.hpp"

namespace zq {
namespace {

constexpr Seconds RESUME_MIN_ABSENCE = 3s;
constexpr Duration BANNER_RETRY = 1000ms;
constexpr Duration WEBVIEW_BANNER_REFRESH = 10s;

}  // namespace

AdsHelper::AdsHelper(View& layer, AdSelector& selector, Audio& audio)
    : idleAdsIntervalSec(layer.ui.settings.idleAdsIntervalSec),
      ui_(layer.ui),
      selector_(selector),
      audio_(audio),
      footerLayer_(layer.addGroup()),
      interstitialLayer_(layer.addGroup()),
      touchAreaLayer_(layer.addGroup()),
      scope_(layer.scope().child()) {}

// player_ is null until this call, and isAdFree reads through it, so it is set before the watches
// start. The footer layer stays transparent until showFooters fades it in.
void AdsHelper::init(PlayerState& player) {
  player_ = &player;
  footerLayer_.fitToScreen();
  footerLayer_.alpha = 0;
  footerLayer_.addPositioned(atlas::COMMON, "bg_ad_banner");
  watchForIdleness();
  watchForResume();
}

void AdsHelper::addBlocker(Scope& scope, const std::string& key) {
  addBlocker(key);
  // Removal goes by key alone: when two scopes hold the same key, the first to be cancelled lifts
  // it for both.
  scope.onCancel(scope_.guard([this, key] { removeBlocker(key); }));
}

void AdsHelper::removeBlocker(const std::string& key) {
  blockers_.erase(key);
  resetIdleTimer();
}

void AdsHelper::resetIdleTimer() {
  lastTouchTime_ = ui_.clock.now();
}

void AdsHelper::showFooters() {
  if (!isAdFree()) {
    show(FOOTER_PLACEMENT);
    fadeFooterLayer(1);
  }
}

void AdsHelper::hideFooters() {
  // No check for the ad removal here: a footer shown before it was bought still has to go.
  hide(FOOTER_PLACEMENT);
  fadeFooterLayer(0);
}

void AdsHelper::show(const std::string& placement, const AdCallbacks& callbacks) {
  if (showingResources_.contains(placement)) {
    log::print("WARNING: 広告枠は使用中です", placement, showingResources_[placement]->id);
    return;
  }
  retryTimers_[placement].cancel();
  AdResource* ad = selector_.select(placement);
  if (!ad) {
    return retryBanner(placement);
  }
  const auto onShown = [=, this] {
    callbacks.onShown();
    if (ad->adType == AdType::webview && !ui_.settings.isDebug && !ui_.settings.isSimulator) {
      // The refresh shares retryTimers_ with the retries, so hide stops either. Inside, hide comes
      // first because show refuses a placement that is still in showingResources_.
      retryTimers_[placement] = scope_.after(WEBVIEW_BANNER_REFRESH, [=, this] {
        hide(placement);
        show(placement, callbacks);
      });
    }
  };
  // hide frees the placement; without that the retry a second later would find it in use and give
  // up.
  const auto onFailure = [=, this] {
    hide(placement);
    callbacks.onFailure();
    retryBanner(placement);
  };
  // Entered before the ad is asked to show, so that a failure reported from within that call finds
  // the entry and removes it.
  showingResources_[placement] = ad;
  ad->show({onShown, callbacks.onHidden, onFailure}, showOptionsFor(placement, *ad));
}

void AdsHelper::showRectangle(Scope& owner, const std::string& placement,
                              const AdCallbacks& callbacks) {
  if (isAdFree()) {
    return;
  }
  AdResource* ad = isRectangleShown_ ? nullptr : selector_.select(placement);
  if (!ad) {
    return callbacks.onFailure();
  }
  // Nothing here ends the rectangle early, so the returned callback is dropped: the network's
  // report of hidden or failed frees the place.
  [[maybe_unused]] const Callback<> endAsHidden =
      presentRectangle(*ad, placement,
                       {owner.guard(callbacks.onShown), owner.guard(callbacks.onHidden),
                        owner.guard(callbacks.onFailure)});
}

void AdsHelper::hide(const std::string& placement) {
  retryTimers_[placement].cancel();
  // The entry is taken out before the ad is told to hide, so the placement is already free if that
  // call reports back. With nothing showing, only the timer is stopped.
  if (const auto showing = showingResources_.extract(placement)) {
    showing.mapped()->hide(hideOptionsFor(placement, *showing.mapped()));
  }
}

bool AdsHelper::isAdFree() const {
  return player_->productItemBag().hasRemoveAdsItem();
}

/// A touch counts only where it reaches the touch area, so touches that the side menu or a
/// dialog take do not. A player who reads with the keyboard or the wheel is not idle either.
void AdsHelper::watchForIdleness() {
  resetIdleTimer();
  Rect& area = touchAreaLayer_.add<Rect>({.x = CONTENT_CENTER.x,
                                          .y = CONTENT_CENTER.y,
                                          .width = CONTENT_WIDTH,
                                          .height = CONTENT_HEIGHT});
  area.name = "idle_touch_area";
  area.isVisible = false;
  area.isHitTestable = true;
  area.isSeeThrough = true;
  area.touchListener = [this](const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
      resetIdleTimer();
    }
    return false;
  };
  const auto reset = [this] { resetIdleTimer(); };
  Input& input = ui_.stage.input();
  input.wheelTurned.connect(scope_, reset);
  input.keyEvent.connect(scope_, reset);
  scope_.every(1000ms, [this] { checkIdle(); });
}

// Runs once a second, so with an interval of 60 the ad comes roughly 60 to 61 seconds after the
// last input. Time spent suspended does not count as idle.
void AdsHelper::checkIdle() {
  if (ui_.system.isSuspended()) {
    resetIdleTimer();
  } else if (ui_.settings.isIdleAdsEnabled && !isAdFree() && !isBlocked() &&
             ui_.clock.now() - lastTouchTime_ >= idleAdsIntervalSec) {
    interrupt("idle");
    // Without this the condition would still hold a second later and ask for another ad.
    resetIdleTimer();
  }
}

void AdsHelper::watchForResume() {
  ui_.system.suspended.connect(scope_, [this] {
    if (!isAdFree()) {
      appSuspendTime_ = ui_.clock.now();
    }
  });
  ui_.system.resumed.connect(scope_, [this] {
    // An absence of 2 s shows nothing, one of 3 s does. The optional is empty if no suspension was
    // recorded, as when the player was ad-free at the time.
    if (!isAdFree() && !isBlocked() && appSuspendTime_ &&
        ui_.clock.now() - *appSuspendTime_ >= RESUME_MIN_ABSENCE) {
      interrupt("resume");
    }
  });
}

// Callers check isAdFree first: with the ad removal showInterstitial returns without a callback,
// and the start sent here would get no end.
void AdsHelper::interrupt(const std::string& placement) {
  const auto announceEnd = [this] { interstitial.emit(Phase::end); };
  interstitial.emit(Phase::start);
  showInterstitial(scope_, placement, {.onHidden = announceEnd, .onFailure = announceEnd});
}

void AdsHelper::retryBanner(const std::string& placement) {
  retryTimers_[placement] = scope_.after(BANNER_RETRY, [=, this] { show(placement); });
}

void AdsHelper::fadeFooterLayer(double alpha) {
  footerLayer_.cancelAnimations();
  footerLayer_.animate({.alpha = alpha, .time = 200ms});
}

Callback<> AdsHelper::presentRectangle(AdResource& ad, const std::string& placement,
                                       const AdCallbacks& callbacks) {
  // Tests and claims the one rectangle place in a single step. showFramed comes here without the
  // check that showRectangle makes.
  if (std::exchange(isRectangleShown_, true)) {
    callbacks.onFailure();
    return {};
  }
  // Once: a report that comes after the rectangle was ended here must not end the next one.
  const auto endWith = [this, placement, isOver = std::make_shared<bool>()](Callback<> report) {
    return Callback<>([=, this] {
      if (!std::exchange(*isOver, true)) {
        isRectangleShown_ = false;
        showingResources_.erase(placement);
        // Last, when the place is free again, so the report may itself ask for the next rectangle.
        report();
      }
    });
  };
  const Callback<> endAsHidden = endWith(callbacks.onHidden);
  showingResources_[placement] = &ad;
  ad.show({callbacks.onShown, endAsHidden, endWith(callbacks.onFailure)},
          showOptionsFor(placement, ad));
  return endAsHidden;
}

}  // namespace zq
