/*
 * Runs the giveaway overlay: a list of campaigns, and the detail of the one tapped. didShow
 * subscribes to the user's signals and asks for the campaigns; their arrival fills the list, whose
 * taps lead to open. From the detail, a tap on a condition goes to pursue, and the apply button
 * either syncs the status or opens the form. A status sync is announced through
 * campaignStatusSynced, which redraws the detail.
 */
#include "scene/present_campaign.hpp"

#include "config/settings.hpp"
#include "model/chapter.hpp"
#include "model/episode.hpp"
#include "model/user.hpp"
#include "platform/native/system.hpp"
#include "scene/container_scene.hpp"
#include "util/social_network.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/modal.hpp"
#include "view/present_campaign/detail.hpp"
#include "view/present_campaign/list.hpp"

namespace zq {
namespace {

class PresentCampaignScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void didShow() override {
    list_.onTapClose = [this] { list_.hide({.onComplete = [this] { closeOverlay(); }}); };
    list_.show();
    // Both signals are connected before getPresentCampaigns is called, so a reply that comes at
    // once is not missed. The first argument is ignored: whatever campaigns arrive are shown.
    user_.campaignsLoaded.once(visit, [this](bool, const PresentCampaigns& loaded) {
      // The list is handed this member, and the callbacks made in open keep references to its
      // campaigns, so it must not be replaced while they are in use.
      campaigns_ = loaded;
      list_.setCampaigns(campaigns_, [this](PresentCampaign& campaign) { open(campaign); });
    });
    user_.campaignStatusSynced.connect(visit, [this] { detail_.update(); });
    if (user_.isTwitterAccountConnected()) {
      user_.twitterLogin(visit);
    }
    user_.getPresentCampaigns();
  }

  void open(PresentCampaign& campaign) {
    user_.syncCampaignStatus(visit, campaign);
    detail_.show(
        campaign,
        {.nameOfPart = [this](const CampaignCondition& condition) { return nameOfPart(condition); },
         .onTapCondition =
             [this, &campaign](const CampaignCondition& condition) { pursue(campaign, condition); },
         .onTapApply =
             [this, &campaign] { campaign.isAllAchieved() ? apply(campaign) : sync(campaign); }});
  }

  // Each step of the lookup needs the one before, and a miss at any of them gives the general
  // wording. A chapter labelled 第1章 with a part titled 出会い gives 第1章の「出会い」.
  std::string nameOfPart(const CampaignCondition& condition) {
    const bool isEpisode = Episodes::load(game.files).findById(condition.episodeId) != nullptr;
    const Chapter* chapter =
        isEpisode ? player.chapters(condition.episodeId).findChapterById(condition.chapterId)
                  : nullptr;
    const Part* part = chapter ? chapter->findPartByPartId(condition.partId) : nullptr;
    return part ? fmt::format("{}の「{}」", chapter->chapterLabel, part->title) : "指定のパート";
  }

  void pursue(PresentCampaign& campaign, const CampaignCondition& condition) {
    if (!user_.isTwitterLoggedIn()) {
      confirm("応募条件を満たしていることを確認するため、Twitter連携が必要です。\n連携しますか？",
              "連携する", [this, &campaign] { link(campaign); });
    } else if (condition.type == CampaignCondition::FOLLOW) {
      // The search serves as a loop that stops at the first address openUrl accepts: if the first
      // gives false and the second true, a third is not tried.
      std::ranges::find_if(game.settings.snsUrls,
                           [this](const std::string& url) { return ui.system.openUrl(url); });
    } else {
      const std::string post = zq::fill(game.settings.snsPostUrl, urlEncode(condition.tweetId));
      ui.modal.show(visit, {.message = tr("リツイート前の注意"),
                            .buttonLabels = {"続ける"},
                            .buttonListener = [this, post] { ui.system.openUrl(post); }});
    }
  }

  void link(PresentCampaign& campaign) {
    // The blocker lives in linking_, which both outcomes cancel; an outcome that skipped this
    // would leave ads held back.
    ui.ads.addBlocker(linking_, "twitter_connect");
    const auto onSuccess = [this, &campaign] {
      linking_.cancel();
      user_.syncCampaignStatus(visit, campaign);
    };
    user_.twitterLogin(visit, {onSuccess, [this] { linking_.cancel(); }});
  }

  void sync(PresentCampaign& campaign) {
    ui.modal.showWaitMessage(visit);
    visit.after(500ms, [this, &campaign] {
      // The user completes a sync before it announces its last condition, so the rows are drawn
      // anew here first: the notice finds every row as it now is.
      user_.syncCampaignStatus(visit, campaign, [this] {
        detail_.update();
        ui.modal.showNotice(visit, tr("達成状況を同期しました"));
      });
    });
  }

  void apply(const PresentCampaign& campaign) {
    confirm("外部ブラウザが開きます。よろしいですか？", "開く", [this, &campaign] {
      // The placeholders are plain words within the address: u=userId&t=twitterId with the ids A1
      // and 99 becomes u=A1&t=99.
      const std::string withUser = replaceAll(campaign.formUrl, "userId", urlEncode(user_.id()));
      ui.system.openUrl(
          replaceAll(withUser, "twitterId", urlEncode(player.socialNetwork().userId())));
    });
  }

  void confirm(std::string message, std::string yes, Callback<> onYes) {
    ui.modal.show(visit, {.message = std::move(message),
                          .buttonLabels = {"キャンセル", std::move(yes)},
                          .buttonListener = [onYes](int button) {
                            // Buttons count from 1, so 2 is the yes label; cancel does nothing.
                            if (button == 2) {
                              onYes();
                            }
                          }});
  }

  User& user_ = player.user();
  PresentCampaigns campaigns_;
  PresentCampaignList& list_ = container.add<PresentCampaignList>();
  PresentCampaignDetail& detail_ = container.add<PresentCampaignDetail>(user_);
  Scope linking_ = visit.child();
};

}  // namespace

void definePresentCampaignScene(Game& game) {
  defineScene<PresentCampaignScene>(game, PRESENT_CAMPAIGN_SCENE);
}

}  // namespace zq
