/*
 * Shows the day reached after a chapter and offers to share before the story goes on. With both a
 * part and a day found, the view's callback leads to the share question; otherwise `didShow`
 * leaves at once. Both answers end in `leave()`: a refusal directly, a share once its modal has
 * hidden. `willPay` is read once, before the question, and handed down, so that the offer, the
 * share modal and the thanks agree.
 */
#include "scene/next_date.hpp"

#include "config/settings.hpp"
#include "core/url.hpp"
#include "model/character.hpp"
#include "model/game_progress.hpp"
#include "model/next_date.hpp"
#include "scene/chapter_select.hpp"
#include "scene/container_scene.hpp"
#include "scene/part_changer.hpp"
#include "util/analytics.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/chapter_select/next_date.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"

namespace zq {
namespace {

class NextDateScene : public ContainerScene<NextDateParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // `part_` is kept even when no day is found, because `leave()` can still lead on from it.
    part_ = player.chapters(params.episodeId).getPartByPartId(params.partId);
    const auto dates = NextDates::load(game.files, episodeFile(params.episodeId, "next_date"));
    const NextDate* date = dates.findByChapterId(params.chapterId);
    hasDay_ = date && part_;
    if (hasDay_) {
      view_.show(*date, player.characters(), [this] { offerToShare(); });
    }
  }

  void didShow() override {
    if (!hasDay_) {
      leave();
    }
  }

  void didHide() override { view_.hide(); }

  GameProgress& progress() const { return player.gameProgress(params.episodeId); }

  void offerToShare() {
    const bool willPay = !progress().isSavedShareStatusOfPart(part_->partId);
    ui.modal.show(
        visit, {.title = tr("次に進む前に…"),
                .message = willPay ? tr("今ならシェアでチケットが%s枚もらえます！シェアしますか？",
                                        part_->shareRewardTickets)
                                   : tr("シェアしますか？\n※シェア報酬はありません"),
                .buttonLabels = {tr("閉じる"), tr("シェアする")},
                .buttonListener = [this, willPay](int button) {
                  // Buttons count from 1: 2 is the share button, and any other value leaves.
                  if (button == 2) {
                    share(willPay);
                  } else {
                    leave();
                  }
                }});
  }

  void share(bool willPay) {
    // Ads are blocked on `sharing_`, which `onHidden` cancels before it leaves, so the block does
    // not last into the next screen.
    ui.ads.addBlocker(sharing_, "next_date_share");
    // `urls` starts as an empty list, not unset, because the image branch below pushes into it.
    ShareModalOptions options{.shareMessage = part_->shareText.value_or(part_->title),
                              .urls = std::vector<std::string>{},
                              .canGetIncentive = willPay,
                              .onSuccess = [this, willPay] { thank(willPay); },
                              .onHidden =
                                  [this] {
                                    sharing_.cancel();
                                    leave();
                                  }};
    if (part_->shareImage) {
      options.image = "image/share/" + *part_->shareImage;
      // Only a part with an image adds a link: part "p1" gives the store address with
      // `ref=share_p1`.
      options.urls->push_back(
          withQuery(game.settings.storeUrl(), {{"ref", "share_" + part_->partId}}));
    }
    showShareModal(ui, visit, options);
  }

  /// Opened by the router, the screen hands back to it; opened on its own, as from the settings
  /// file, it goes on as the router would.
  void leave() {
    if (params.onComplete) {
      params.onComplete();
    } else if (part_) {
      game.partChanger().leadOnAfterChapter(*part_, params.episodeId);
    } else {
      game.gotoScene2(CHAPTER_SELECT_SCENE);
    }
  }

  void thank(bool willPay) {
    std::string message = tr("シェアありがとうございます");
    if (willPay) {
      // The status is saved together with the tickets, so the next offer for this part finds it
      // saved and promises none.
      progress().saveShareStatusOfPart(part_->partId, part_->shareRewardTickets);
      message += "\n" + tr("インセンティブ獲得%s", part_->shareRewardTickets);
    }
    ui.modal.showNotice(visit, message);
    game.analytics.logEvent("share", {{"place", "next_date"}, {"value", part_->partId}});
  }

  TapFilter& black_ = container.add<TapFilter>({.color = BLACK});
  NextDateView& view_ = container.add<NextDateView>();
  const Part* part_ = nullptr;
  bool hasDay_ = false;
  Scope sharing_ = visit.child();
};

}  // namespace

void defineNextDateScene(Game& game) {
  defineScene<NextDateScene>(game, NEXT_DATE_SCENE);
}

}  // namespace zq
