/*
 * Plays one story part. The StoryActor decides what comes next; this scene shows it and tells the
 * actor when it is done, through the callback that came with the event. willShow() opens the actor
 * and prepares the views, didShow() connects the events and then starts the reading, and didHide()
 * drops the actor. A handler that never calls its callback stops the story.
 */
#include "scene/story.hpp"

#include "config/settings.hpp"
#include "model/game_progress.hpp"
#include "model/product_item_bag.hpp"
#include "model/story/story_actor.hpp"
#include "scene/chapter_select.hpp"
#include "scene/container_scene.hpp"
#include "scene/introduction.hpp"
#include "scene/part_scene.hpp"
#include "scene/vantor_product_shop.hpp"
#include "util/analytics.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/back_btn.hpp"
#include "view/bad_end.hpp"
#include "view/chara_profile.hpp"
#include "view/cm_popup.hpp"
#include "view/line.hpp"
#include "view/modal.hpp"
#include "view/survey/choice_popup.hpp"
#include "view/survey/select_animation.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

class StoryScene : public ContainerScene<PartSceneParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override { actor_.reset(); }

  void playLine(const Line* line, Callback<> onComplete);
  void askChoice(const ChoiceSet& choiceSet, Callback<const Choice&> onSelect);
  void showSectionAd(Callback<> goOn);
  void watchSectionAd(Callback<> goOn);
  void gotoShop();
  void finish();

  std::unique_ptr<StoryActor> actor_;

  // popupLayer_ is added after uiLayer_ and so lies above it.
  View& uiLayer_ = container.addGroup();
  View& popupLayer_ = container.addGroup();
  LineView& lineView_ = uiLayer_.add<LineView>({});
  /// The choice's evidence list lies above the back button: while it is open, nothing beneath it
  /// takes a tap, and its ad lies over no button.
  ItemListPopup& itemList_ = popupLayer_.add<ItemListPopup>(player.productItemBag());
  // itemList_ must stay declared before this, since members are initialised in the order of
  // declaration.
  ChoicePopup& choicePopup_ = uiLayer_.add<ChoicePopup>(itemList_);
  BackBtn& backBtn_ = uiLayer_.add<BackBtn>({.onRelease = [this] { params.onBack(); }});
  TutorialView& tutorial_ = popupLayer_.add<TutorialView>();
  CharaProfile& profile_ = popupLayer_.add<CharaProfile>();
  CmPopup& cmPopup_ = popupLayer_.add<CmPopup>({.hideClose = true});
  BadEndView& badEnd_ = popupLayer_.add<BadEndView>();
  // Holds the ad blocker while the prompt before a section ad is open.
  Scope prompting_ = visit.child();
};

void StoryScene::willShow() {
  log::print("ストーリーパートを開始します", params.partId);
  actor_ = StoryActor::open(player, params.start());
  const auto onShowPage = [this](const Page& page) {
    // The back button gives way on pages with a jokaCharaId or full-screen animations, and returns
    // with the next page that has neither.
    backBtn_.isVisible = !page.jokaCharaId && !page.fullScreenAnimations;
  };
  backBtn_.isVisible = true;
  lineView_.cleanLog();
  lineView_.set({.characters = &player.characters(),
                 .onShowPage = onShowPage,
                 .afterShowPage = introduceCharacters(game, profile_),
                 .isFullScreen = player.productItemBag().hasRemoveAdsItem()});
  lineView_.show();
  lineView_.alpha = 0;
  // Only a part that was cleared before can be skipped, except in debug mode.
  lineView_.skipButton.isVisible =
      game.settings.isDebug ||
      player.gameProgress(params.episodeId).isClearedPartById(params.partId);
  cmPopup_.buttonLeft.onTap = [this] { gotoShop(); };
}

void StoryScene::didShow() {
  // open() may have given no actor. Nothing is connected then, and the scene is left by
  // onForceBack, or by onBack if that is not set.
  if (!actor_) {
    (params.onForceBack ? params.onForceBack : params.onBack)();
    return;
  }
  // The content passed in is not used: the line comes from the actor, and playLine() copes with
  // null.
  actor_->contentStarted.connect(visit, [this](const Story::Content&, Callback<> onComplete) {
    playLine(actor_->getCurrentLine(), onComplete);
  });
  actor_->reactionStarted.connect(visit, std::bind_front(&StoryScene::playLine, this));
  actor_->choiceAsked.connect(visit, std::bind_front(&StoryScene::askChoice, this));
  actor_->adRequested.connect(visit, std::bind_front(&StoryScene::showSectionAd, this));
  actor_->partFinished.connect(visit, [this] { finish(); });
  actor_->badEndReached.connect(visit, [this] { badEnd_.show(params.onForceBack); });
  // The item can arrive while the part is running, after willShow() has already chosen the layout.
  player.productItemBag().added.connect(visit, [this](const ItemEntry& item) {
    if (item.itemId == game.settings.itemIdRemoveAds) {
      lineView_.toFullScreen();
    }
  });
  // This has to come last: an event raised during the reading would be lost if its handler were
  // not connected yet.
  actor_->readContent();
}

void StoryScene::willHide() {
  lineView_.hide();
  choicePopup_.hide();
  profile_.hide();
  cmPopup_.hide();
}

void StoryScene::playLine(const Line* line, Callback<> onComplete) {
  if (line) {
    lineView_.setLine(*line, onComplete);
  } else {
    // The actor waits for this call, so a missing line would otherwise end the story here.
    log::warn("台詞が設定されていません。台詞が完了したことにします");
    onComplete();
  }
}

void StoryScene::askChoice(const ChoiceSet& choiceSet, Callback<const Choice&> onSelect) {
  // The choice is logged at once, but the actor hears of it only after the animation. The choice
  // is copied for that, as the reference need not last so long.
  const auto select = [this, onSelect](const Choice& choice) {
    SelectAnimation::show(container, visit, choice.isCorrect,
                          [onSelect, choice] { onSelect(choice); });
    game.analytics.logEvent("select_choice", {{"part_id", params.partId},
                                              {"choice_id", choice.choiceSetId},
                                              {"choice_text", choice.text}});
  };
  // The story cannot go on without an answer, so the popup must not be dismissed.
  choicePopup_.show(choiceSet, actor_->getItems(), {.onSelect = select, .canDismiss = false});
  if (choiceSet.isAddPoint()) {
    showTutorialOnce(game, visit, tutorial_, "first_choice",
                     {"選択肢について", "キズナptについて"});
  }
}

void StoryScene::showSectionAd(Callback<> goOn) {
  if (player.productItemBag().hasRemoveAdsItem()) {
    goOn();
    return;
  }
  ui.ads.addBlocker(prompting_, "cm_popup");
  cmPopup_.buttonRight.onTap = [this, goOn] {
    // A further tap on a popup that is already closing must not start a second ad, which could
    // call goOn twice.
    if (cmPopup_.isShown()) {
      watchSectionAd(goOn);
      cmPopup_.hide();
      prompting_.cancel();
    }
  };
  cmPopup_.show();
}

/// Only a missing network holds the story up.
void StoryScene::watchSectionAd(Callback<> goOn) {
  // Without a network the prompt returns with the same goOn, and this repeats until a try ends in
  // another way or the player leaves.
  ui.ads.tryRewardedVideoWithMessage(
      visit, "ストーリー中CM", AdsHelper::REWARD_TRIES,
      {.onRewardSuccess = [this,
                           goOn] { ui.modal.showNotice(visit, tr("CM視聴ありがとう"), goOn); },
       .onRewardFailure = goOn,
       .onNoFill = goOn,
       .onNoNetwork = [this, goOn] { showSectionAd(goOn); }});
}

void StoryScene::gotoShop() {
  // The callback runs from the shop, when this visit is over, so it takes its own copy of the
  // parameters. Clearing isStartOver makes the part resume and not begin again.
  PartSceneParams resumed = params;
  resumed.isStartOver = false;
  game.gotoScene2(VANTOR_PRODUCT_SHOP_SCENE,
                  {.onBack = [this, resumed] { game.gotoScene2(STORY_SCENE, resumed); },
                   .productIdToScroll = game.settings.productIdRemoveAds});
}

void StoryScene::finish() {
  // A bad end does not come through here, which is why the part can be reported as cleared.
  if (params.onComplete) {
    params.onComplete({.isCleared = true, .partId = params.partId});
  } else {
    game.gotoScene2(CHAPTER_SELECT_SCENE);
  }
}

}  // namespace

void defineStoryScene(Game& game) {
  defineScene<StoryScene>(game, STORY_SCENE);
}

}  // namespace zq
