/*
 * Plays a rewarded video through the ads helper and folds its outcomes into a reward callback, an
 * optional no-fill callback and one shared failure notice.
 */
#include "view/club_room/video_offer.hpp"

#include "view/ads/ads_helper.hpp"
#include "view/modal.hpp"

namespace zq {

void playRewardedVideo(Ui& ui, Scope& owner, const std::string& placement, Callback<> onReward,
                       Callback<> onNoFill) {
  // Holds both by reference and may run after this function has returned, so ui and owner must
  // outlive the request.
  const Callback<> onFailure = [&ui, &owner] {
    ui.modal.showNotice(owner, ui.tr("動画の視聴に失敗しました。"));
  };
  ui.ads.tryRewardedVideoWithMessage(owner, placement, AdsHelper::REWARD_TRIES,
                                     {.onRewardSuccess = onReward,
                                      .onRewardFailure = onFailure,
                                      .onNoFill = onNoFill ? onNoFill : onFailure,
                                      .onNoNetwork = onFailure});
}

}  // namespace zq
