/*
 * Plays a rewarded video at the hint placement, hands a reward straight to the caller's callback
 * and answers a failure with a notice of its own.
 */
#include "view/hint_video.hpp"

#include "view/ads/ads_helper.hpp"
#include "view/modal.hpp"
#include "view/ui.hpp"

namespace zq {

void watchHintVideo(Ui& ui, Scope& owner, Callback<> onReward) {
  const auto tellFailure = [&ui, &owner] {
    ui.modal.showNotice(owner, ui.tr("動画の視聴に失敗しました。"));
  };
  ui.ads.tryRewardedVideoWithMessage(owner, HINT_PLACEMENT, AdsHelper::REWARD_TRIES,
                                     {.onRewardSuccess = onReward, .onRewardFailure = tellFailure});
}

}  // namespace zq
