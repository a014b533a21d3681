/*
 * Runs the mall, where tickets buy prize draws and money buys souvenirs. A draw goes from
 * confirmation to the lottery, comes back through its drawn signal, plays an animation and ends in
 * a results popup that is committed or drawn again. A batch left unconfirmed by an earlier visit
 * is restored first, and the normal page opens only after it is committed. Campaign data loads
 * alongside, and draws are refused until it has arrived. isWaiting_ and the batchShown_ scope keep
 * messages and batch views from outliving their moment.
 */
#include "scene/club_room/mall.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/game_manager.hpp"
#include "model/item_bag.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/point_campaign_popups.hpp"
#include "scene/tutorial_trips.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "view/back_btn.hpp"
#include "view/club_room/converted_fukubiki_products.hpp"
#include "view/club_room/costume_reward_detail.hpp"
#include "view/club_room/fukubiki_anim.hpp"
#include "view/club_room/fukubiki_detail_popup.hpp"
#include "view/club_room/fukubiki_receive_popup.hpp"
#include "view/club_room/mall.hpp"
#include "view/club_room/mall_present_number_selector.hpp"
#include "view/club_room/tutorial.hpp"
#include "view/club_room/video_offer.hpp"
#include "view/modal.hpp"
#include "view/point_campaign.hpp"

namespace zq {
namespace {

class MallScene : public ContainerScene<MallParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    page_.clear();
    // The lottery is built on boxes_, so the old one is destroyed before emplace replaces the
    // boxes beneath it.
    lottery_.reset();
    lottery_.emplace(player, boxes_.emplace(player.services));
    // Connected before a restore can be offered, since the restored batch also arrives through
    // drawn.
    lottery_->drawn.connect(visit, [this](const Fukubiki::Batch& batch) { onDrawn(batch); });
    lottery_->ticketShortage.connect(visit, [this] { tell("福引券が足りません。"); });
    lottery_->emptyBox.connect(visit, [this] { tell("ふくびきのデータ取得に失敗しました"); });
    lottery_->convertedToPresents.connect(visit, [this](const Fukubiki::Products& products) {
      converted_.show(products, player.characters());
    });
    loadCampaigns();
    // With a batch pending the page is not opened here; commit opens it once that batch is
    // settled.
    lottery_->isExistProductInTemporary() ? offerRestore() : openPage();
    header_.show({.onBack = comeBack(), .onTapInfoArea = [this] { showHelp(0ms); }});
    // Must be read before the mall's own track starts, as willHide plays it again.
    bgmBefore_ = ui.bgm.currentAudioSource();
    ui.bgm.play("audio/bgm/tansaku5.mp3");
  }

  void didShow() override {
    if (player.tutorial().clearOnce("mall")) {
      showHelp(1000ms);
    }
  }

  void willHide() override {
    ui.bgm.play(bgmBefore_);
    // The answer that would close the wait message belongs to this visit, so the message is taken
    // down on leaving.
    closeWaitMessage();
    detail_.hide();
  }

  void didHide() override { header_.hide(); }

  Callback<> comeBack() {
    return [this, given = params] { game.gotoScene2(MALL_SCENE, given); };
  }

  void goBack() { params.onBack ? params.onBack() : game.gotoScene2(CLUB_ROOM_SCENE); }

  void gotoShop() { gotoProductShop(game, game.settings.productIdFukubikiken, comeBack()); }

  void showHelp(Duration delay) {
    tutorial_.show(
        {.pagesId = "mall",
         .delay = delay,
         .onAction = shopAction(game, tutorial_, game.settings.productIdFukubikiken, comeBack())});
  }

  /// Takes the place of the wait message, if that is up.
  void tell(const char* key, Callback<> onClosed = {}) {
    // The notice replaces the wait message, so the flag is dropped; otherwise a later
    // closeWaitMessage would hide the notice instead.
    isWaiting_ = false;
    ui.modal.showNotice(visit, tr(key), std::move(onClosed));
  }

  void closeWaitMessage() {
    // Hides the modal only if it is the mall's own wait message, and at most once, so other
    // dialogs stay up.
    if (std::exchange(isWaiting_, false)) {
      ui.modal.hide();
    }
  }

  // Loading. While an old batch is unconfirmed, no message may displace the offer to restore it.

  void loadCampaigns() {
    campaignState_ = CampaignState::loading;
    const auto onSuccess = [this] {
      campaignState_ = CampaignState::loaded;
      // The lottery gets the campaigns before any draw is possible, because confirmDraw waits for
      // the loaded state.
      lottery_->setPointCampaigns(campaigns_);
      page_.setPointCampaigns(campaigns_);
    };
    campaigns_.load(visit, onSuccess, [this] {
      campaignState_ = CampaignState::failed;
      tellOfMissingCampaigns();
    });
  }

  void showEventDetail() {
    // A detail opens only if exactly one campaign is active; with none or several the tap does
    // nothing.
    if (const auto running = campaigns_.getActiveCampaigns(); running.size() == 1) {
      campaignPopups_.showDetail(*running.front());
    }
  }

  void tellOfMissingCampaigns() {
    // Called from two sides, as the failure may come before or after the page opens. During a
    // pending restore it stays silent, and openPage asks again after the commit; while loading is
    // still under way, openPage says nothing and the failure callback tells later.
    if (campaignState_ == CampaignState::failed && !lottery_->isExistProductInTemporary()) {
      tell("イベント情報の取得に失敗しました。");
    }
  }

  void offerRestore() {
    // There is one button and no way to decline, so the old batch has to be settled before new
    // draws.
    ui.modal.show(visit, {.message = tr("未確定のふくびき存在します。"),
                          .buttonLabels = {tr("確認する")},
                          .buttonListener = [this] { lottery_->restore(); }});
  }

  void openPage() {
    page_.loadFukubiki(FukubikiBoxes::GROUP::NORMAL);
    tellOfMissingCampaigns();
  }

  void loadBoxes(const Callback<const FukubikiBoxes::List&>& onLoad) {
    isWaiting_ = true;
    ui.modal.showWaitMessage(visit);
    const FukubikiBoxes::UsableQuery query{
        .charaIds = player.gameManager().getUnlockCharas(),
        .onSuccess =
            [this, onLoad](const FukubikiBoxes::List& usable) {
              // Closed before onLoad, so a message that the page's handler may raise is not hidden
              // along with it.
              closeWaitMessage();
              onLoad(usable);
            },
        .onFailure = [this] { tell("ふくびきのデータ取得に失敗しました"); }};
    // The request starts after half a second, which keeps the wait message up at least that long
    // instead of flashing by. Leaving the mall cancels both the delay and the request, as they
    // belong to visit.
    visit.after(500ms, [this, query] { boxes_->getUsable(visit, query); });
  }

  // A draw.

  void confirmDraw(int drawNum, int ticketNum, const std::string& boxId) {
    if (campaignState_ != CampaignState::loaded) {
      tell("イベント情報の取得に失敗しているため、ふくびきをすることができません");
      return;
    }
    const auto onAnswer = [=, this](int button) {
      if (button == 2) {
        // The lottery is told only whether this is a single draw; drawNum 1 passes true, 10 passes
        // false. ticketNum serves the question's text and is not handed on.
        lottery_->draw(boxId, drawNum == 1);
      }
    };
    ui.modal.show(visit, {.message = tr("福引券を%d枚消費します。よろしいですか？", ticketNum),
                          .buttonLabels = {tr("キャンセル"), tr("はい")},
                          .buttonListener = onAnswer});
  }

  void onDrawn(const Fukubiki::Batch& batch) {
    // Clears the animation or popup of the batch before, which is still up when a redraw delivers
    // a new one.
    batchShown_.cancel();
    if (batch.phase == Fukubiki::Phase::restore) {
      showResults(batch);
    } else {
      // The animation follows the best prize: rarities 1, 3 and 2 give 3. max needs at least one
      // item in the batch. A restored batch skips the animation.
      const int rarity = std::ranges::max(batch.drawItems, {}, &Product::rarity)->rarity;
      effects_.add<FukubikiAnim>(rarity, [this, batch] { showResults(batch); })
          .endWith(batchShown_);
    }
  }

  void showResults(const Fukubiki::Batch& batch) {
    const auto onSelect = [this](const Product& product, Fukubiki::Selection selection) {
      lottery_->selectProductOrPresent(product.fukubikiProductId, selection);
    };
    effects_
        .add<FukubikiReceivePopup>(
            {.fukubikiProducts = batch.drawItems,
             .canRetry = batch.phase == Fukubiki::Phase::first,
             .characters = player.characters(),
             .isOwned = [this](const Product& product) { return isOwned(product); },
             .onSelectProductOrPresent = onSelect,
             .onTapRetry = [this, batch] { retryByVideo(batch); },
             .onCommit = [this, batch] { commit(batch); }})
        .endWith(batchShown_);
  }

  bool isOwned(const Product& product) const {
    // Conversations are looked up in the character log alone. Backgrounds and costumes count as
    // owned if they are in their bag or if the lottery holds them as temporary.
    if (const auto& talk = product.conversation) {
      return player.characterLogs().isOwnClubRoomLine(talk->getMainChara(), talk->id);
    }
    const ItemBag& bag = player.itemBag();
    return (product.bg ? bag.bgBag.isOwn(product.productId)
                       : bag.costumeBag.isOwn(product.productId)) ||
           lottery_->isOwnTemporary(product.fukubikiProductId);
  }

  void retryByVideo(const Fukubiki::Batch& batch) {
    game.analytics.logEvent("retry_fukubiki",
                            {{"box_id", batch.boxId}, {"multi_draw", batch.drawItems.size() > 1}});
    // Both callbacks of the video lead to the same redraw. They are bound to batchShown_, so they
    // end with this batch's views.
    const Callback<> retry = [this] { lottery_->retry(); };
    playRewardedVideo(ui, batchShown_, "ふくびき引き直し", retry, retry);
  }

  void commit(const Fukubiki::Batch& batch) {
    for (const std::string_view type : {"costume", "bg"}) {
      for (const Product* product : batch.drawItems) {
        if (product->productType == type) {
          game.analytics.logEvent("get_fukubiki_reward", {{"reward_id", product->productId}});
        }
      }
    }
    // Commits before openPage, because tellOfMissingCampaigns keeps silent as long as a batch is
    // pending.
    showPoints(lottery_->commit());
    if (batch.phase == Fukubiki::Phase::restore) {
      openPage();
    }
  }

  /// Beneath the presents that prizes turned into, if any.
  void showPoints(const PointCampaigns::Gains& gains) {
    // Gains without a campaign are nothing to show, so the view stays closed unless at least one
    // entry has one.
    if (std::ranges::none_of(gains,
                             [](const auto& gain) { return gain.second.campaign.has_value(); })) {
      return;
    }
    points_.show(gains, [this](const PointCampaign& campaign) {
      // The details open only after the points view has gone. The campaign is copied, as the
      // callback runs after this one has returned.
      points_.hide({.onComplete = [this, campaign] { campaignPopups_.showDetail(campaign); }});
    });
  }

  // Souvenirs.

  void selectPresent(const Present& present) {
    selector_.show({present, player.itemBag().presentBag.howManyNumber(present.presentId),
                    player.wallet().money(), [this, &present](int count) { buy(present, count); }});
  }

  void buy(const Present& present, int count) {
    bool isPaid = false;
    // Payment and goods share one transaction, so neither is stored without the other. At a price
    // of 50, three pieces add -150 to the wallet; if that reports an error, nothing is put in the
    // bag.
    player.db.transaction([&] {
      isPaid = !player.wallet().add({.money = -present.getPrice() * count}).isError;
      if (isPaid) {
        player.itemBag().putInPresent(present.presentId, count);
      }
    });
    if (!isPaid) {
      tell("マネーが足りません。");
      return;
    }
    // The selector closes and the counts reload only once the notice is dismissed. After a
    // shortage the selector stays open, so a smaller number can be tried.
    tell("おみやげを購入しました", [this] {
      selector_.hide();
      page_.reloadPresents();
    });
    game.analytics.logEvent("buy_present", {{"present_id", present.presentId}, {"num", count}});
  }

  // Called while page_ is being initialized: presents_ has to be declared above it, whereas the
  // popups below are reached only from the lambdas, on a tap.
  Mall::Options pageOptions() {
    return {.presents = presents_,
            .presentBag = player.itemBag().presentBag,
            .wallet = player.wallet(),
            .onLoadFukubiki = std::bind_front(&MallScene::loadBoxes, this),
            .onTapFukubiki = std::bind_front(&MallScene::confirmDraw, this),
            .showFukubikiDetail = [this](const FukubikiBox& box) { detail_.show(box); },
            .showEventDetail = [this] { showEventDetail(); },
            .selectPresent = [this](const Present& present) { selectPresent(present); },
            .onTapShop = [this] { gotoShop(); }};
  }

  enum class CampaignState { loading, loaded, failed };

  const Presents presents_ = Presents::load(game.files);
  const CharacterStories stories_ = CharacterStories::load(game.files, "json/character_story.json");
  PointCampaigns& campaigns_ = player.pointCampaigns();
  CampaignState campaignState_ = CampaignState::loading;
  std::optional<FukubikiBoxes> boxes_;
  // Declared after boxes_, so it is destroyed before the boxes it uses.
  std::optional<Fukubiki> lottery_;
  std::string bgmBefore_;
  bool isWaiting_ = false;
  // Ends with the visit or when the next batch arrives, whichever comes first.
  Scope batchShown_ = visit.child();

  Mall& page_ = container.add<Mall>(pageOptions());
  View& headerLayer_ = container.addGroup();
  BackBtn& back_ = container.add<BackBtn>({.onRelease = [this] { goBack(); }});
  View& popups_ = container.addGroup();
  Header header_{game, headerLayer_, popups_, {.showInfoArea = true}};
  PresentNumberSelector& selector_ = popups_.add<PresentNumberSelector>();
  ClubRoomTutorial& tutorial_ = popups_.add<ClubRoomTutorial>();
  // The lambda names costumeDetail_, which is declared further down; this works because it runs
  // only when a costume is tapped.
  FukubikiDetail& detail_ =
      popups_.add<FukubikiDetail>({player.characters(), player.itemBag(), player.characterLogs(),
                                   [this](const Costume& costume) {
                                     costumeDetail_.show(costume, player.characters(), stories_);
                                   }});
  PointCampaignPopups campaignPopups_{game, popups_};
  View& effects_ = popups_.addGroup();
  CostumeDetail& costumeDetail_ = popups_.add<CostumeDetail>();
  PointCampaignView& points_ = popups_.add<PointCampaignView>();
  ConvertedFukubikiItems& converted_ = popups_.add<ConvertedFukubikiItems>();
};

}  // namespace

void defineMallScene(Game& game) {
  defineScene<MallScene>(game, MALL_SCENE);
}

}  // namespace zq
