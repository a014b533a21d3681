/*
 * Drives the page for the event and group named in params. Entering it looks both up in the loaded
 * event data, together with the event's character, and a waiting notice with a way back stays up
 * until they are found. Those results feed the popups for ranking, rewards, skill cards and
 * presents. Giving a present goes out through the player's charaLevelActor and returns through the
 * gift flow, which plays the animation and has the points and the rank refreshed.
 */
#include "scene/chara_level_detail.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/club_room/birthday.hpp"
#include "model/event_reward_bag.hpp"
#include "model/item_bag.hpp"
#include "model/user.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/club_room/costume_convert.hpp"
#include "scene/club_room/gift_flow.hpp"
#include "scene/club_room/mall.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/tutorial_trips.hpp"
#include "view/achievement_list.hpp"
#include "view/back_btn.hpp"
#include "view/bond/chara_level_detail.hpp"
#include "view/bond/kizuna_event_ranking.hpp"
#include "view/bond/kizuna_event_rewards.hpp"
#include "view/bond/skill_card_list.hpp"
#include "view/club_room/present_select_popup.hpp"
#include "view/club_room/tutorial.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

// The pause between a failed rank request and the next try.
constexpr Duration RANK_RETRY = 1000ms;
/// The black band along the bottom edge, over the page.
constexpr double BAND_HEIGHT = 149;

// Members are constructed in declaration order, and what is added later lies on top: page, then
// animation, then popups. A view's group, and whatever else its constructor takes, must therefore
// be declared before it.
class CharaLevelDetailScene : public ContainerScene<CharaLevelDetailParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override;
  void willHide() override { header_.hide(); }
  void didHide() override;

  bool findEvent();
  void showEvent();
  void fetchRank();
  void askRank(const std::string& eventId);
  void goBack();
  void gotoMall();
  void explainPoints();

  void showRanking();
  void offerRankingReward(const std::optional<BondReward>& reward);
  void showAchievements(const Ranking::Rank& rank);
  void showRewards();
  void showSkillCards();
  void showPresents();
  void playGift(const CharaLevelActor::Added& gift);

  // The check is made at the tap, since chara_ is still null when the buttons are built. A known
  // chara_ implies a known event_, because findEvent looks the character up through the event.
  Callback<> whenKnown(void (CharaLevelDetailScene::*step)()) {
    return [this, step] {
      if (chara_) {
        (this->*step)();
      }
    };
  }
  // Keeps the key as a bare pointer and translates it when the callback runs, so pass a string
  // literal, which outlives any request.
  Callback<> tell(const char* key) {
    return [this, key] { ui.modal.showNotice(visit, tr(key)); };
  }

  KizunaEvents& events_ = player.kizunaEvents();
  const BondCatalogues catalogues_{player};
  /// All three are known, or else the waiting notice covers the screen. Another modal can take
  /// that notice down, so the buttons that need them wait for them too.
  const KizunaEvent* event_ = nullptr;
  const KizunaGroup* group_ = nullptr;
  const Character* chara_ = nullptr;
  // Set by the mall's way back, then read and cleared by the next willShow.
  bool isBackFromMall_ = false;
  // Hangs on the scene's scope and not on visit, so leaving the page does not stop the retries.
  Scope rankFetch_ = scope().child();

  View& page_ = container.addGroup();
  CharaLevelDetail& view_ = page_.add<CharaLevelDetail>(
      {.onTapRanking = whenKnown(&CharaLevelDetailScene::showRanking),
       .onTapPresent = whenKnown(&CharaLevelDetailScene::showPresents),
       .onTapSkillCard = whenKnown(&CharaLevelDetailScene::showSkillCards),
       .onTapRewardBtn = whenKnown(&CharaLevelDetailScene::showRewards),
       .onTapHowToPlayBtn = [this] { explainPoints(); },
       .onTapGachaBtn = [this] { gotoMall(); },
       .onTapExchangeBtn = [this] { game.showOverlay(COSTUME_CONVERT_SCENE); }});
  // Positions count from the centre. With a content height of 1000 the band's centre is at (1000 -
  // 149) / 2 = 425.5, so it reaches from 351 to the bottom edge at 500.
  Image& band_ = page_.addImage(
      "image/ui/black.png", {0, (CONTENT_HEIGHT - BAND_HEIGHT) / 2, CONTENT_WIDTH, BAND_HEIGHT});
  /// The giving animation, under the popups.
  View& animation_ = container.addGroup();
  View& popups_ = container.addGroup();
  Header header_{game, page_, popups_};
  BackBtn& back_ = page_.add<BackBtn>({.onRelease = [this] { goBack(); }});

  KizunaEventRanking& ranking_ = popups_.add<KizunaEventRanking>(player.characters());
  AchievementList& achievements_ = popups_.add<AchievementList>();
  SkillCardList& skillCards_ = popups_.add<SkillCardList>(player.user());
  TutorialView& tutorial_ = popups_.add<TutorialView>();
  KizunaEventRewards& rewards_ = popups_.add<KizunaEventRewards>(catalogues_);
  PresentSelectPopup& presents_ = popups_.add<PresentSelectPopup>();
  GiftFlow gifts_{game, animation_, popups_};
};

void CharaLevelDetailScene::willShow() {
  // The present popup may still be open from before a trip to the mall. Coming back from there,
  // its table is filled again with what was obtained; on any other arrival it is closed.
  if (presents_.isShown()) {
    isBackFromMall_ ? presents_.setPresentTable() : presents_.hide();
  }
  isBackFromMall_ = false;
  events_.load();
  player.birthdays().load();

  view_.show();
  if (findEvent()) {
    showEvent();
  } else {
    ui.modal.show(visit, {.message = tr("イベント情報を取得中"),
                          .buttonLabels = {tr("前の画面に戻る")},
                          .buttonListener = [this] { goBack(); },
                          .buttonWidth = 240});
  }
  // Connected even if the event was found at once, so that later data renews the three pointers
  // and the page. Data without this event leaves the notice up.
  events_.dataSet.connect(visit, [this] {
    if (findEvent()) {
      ui.modal.hide();
      showEvent();
    }
  });
  gifts_.follow(visit, [this](const CharaLevelActor::Added& gift) { playGift(gift); });
  // Shown as an overlay, this page is gone by the time the player comes back from a shop.
  header_.show({.onBack = [&game = game, here = params] {
    game.gotoScene2(CHARA_LEVEL_DETAIL_SCENE, here);
  }});
}

/// A banner can lead away from under any popup, and the next visit may be for another event.
void CharaLevelDetailScene::didHide() {
  view_.hide();
  // presents_ is left out because a trip to the mall should return to it; willShow decides whether
  // it stays.
  for (Popup* popup : std::array<Popup*, 4>{&ranking_, &achievements_, &skillCards_, &rewards_}) {
    popup->hide();
  }
}

// Overwrites all three pointers, also on failure: an unknown event makes chara_ null too. It can
// return false with event_ set, for instance when the group is missing.
bool CharaLevelDetailScene::findEvent() {
  event_ = events_.findById(params.eventId);
  group_ = events_.findGroup(params.eventGroupId);
  chara_ = event_ ? player.characters().findByCharaId(event_->charaId) : nullptr;
  return group_ && chara_;
}

// Call it only after findEvent has returned true, since all three pointers are dereferenced.
void CharaLevelDetailScene::showEvent() {
  view_.setKizunaEvent(*event_, *group_, *chara_);
  fetchRank();
}

/// Asks until it is answered, also after the screen has been left; a later fetch replaces it.
void CharaLevelDetailScene::fetchRank() {
  // Ends the previous request along with its pending retry. Three gifts in quick succession thus
  // leave one chain of requests, and an old answer cannot overwrite a newer rank.
  rankFetch_.cancel();
  askRank(params.eventId);
}

// A failure schedules the same call again, without a limit on the tries. The id is copied into the
// callbacks because params may name another event by then.
void CharaLevelDetailScene::askRank(const std::string& eventId) {
  events_.getRanking(
      rankFetch_, eventId,
      {[this](const Ranking& ranking) { view_.setRanking(ranking.myRank); },
       [this, eventId] { rankFetch_.after(RANK_RETRY, [this, eventId] { askRank(eventId); }); }});
}

void CharaLevelDetailScene::goBack() {
  params.onBack ? params.onBack() : game.gotoScene2(CLUB_ROOM_SCENE);
}

void CharaLevelDetailScene::gotoMall() {
  game.gotoScene2(MALL_SCENE, {.onBack = [&game = game, self = Weak(*this), here = params] {
                    if (self) {
                      // Must be set before the scene change, whose willShow reads it. The weak
                      // reference is needed because this scene may be gone by the time the player
                      // leaves the mall.
                      self->isBackFromMall_ = true;
                    }
                    game.gotoScene2(CHARA_LEVEL_DETAIL_SCENE, here);
                  }});
}

/// Shown over the investigation, the page stays there: the club room would leave the map behind.
void CharaLevelDetailScene::explainPoints() {
  const auto onAction = [this](const std::string& action) {
    if (action == ClubRoomTutorial::ACTION_TO_CLUB_ROOM) {
      tutorial_.hide();
      if (game.scenes.overlayId() != CHARA_LEVEL_DETAIL_SCENE.name) {
        gotoClubRoom(game);
      }
    }
  };
  tutorial_.show({.tutorialIds = {"キズナptについて"}, .onAction = onAction});
}

void CharaLevelDetailScene::showRanking() {
  const auto show = [this](const Ranking& ranking) {
    ui.modal.hide();
    ranking_.show(
        *event_, *group_, ranking,
        {.onShown = [this, reward = ranking.myReward] { offerRankingReward(reward); },
         .onTapAchievement = [this](const Ranking::Rank& rank) { showAchievements(rank); },
         .onTapRewardBtn =
             [this] {
               ranking_.hide();
               showRewards();
             }});
  };
  // Goes up before the request: were the answer to come at once, the message would otherwise
  // appear after its own hide and stay. On failure the notice takes its place.
  ui.modal.showWaitMessage(visit);
  events_.getRanking(visit, params.eventId, {show, tell("ランキングが取得できませんでした。")});
}

// Runs once the ranking popup is shown, and offers nothing while the event is still open, when no
// reward was earned or when the reward is already in the bag. Buttons count from 1 in label order,
// so 2 is 受け取る.
void CharaLevelDetailScene::offerRankingReward(const std::optional<BondReward>& reward) {
  if (event_->getStatus(ui.clock) != KizunaEvent::ST_CLOSED || !reward ||
      player.eventRewardBag().isAdded(reward->id)) {
    return;
  }
  ui.modal.show(visit, {.message = "イベント終了！報酬を受け取りましょう。",
                        .buttonLabels = {"閉じる", "受け取る"},
                        .buttonListener = [this, reward](int button) {
                          if (button == 2) {
                            player.charaLevelActor().receiveRewards({*reward});
                          }
                        }});
}

void CharaLevelDetailScene::showAchievements(const Ranking::Rank& rank) {
  // The name is copied because rank is only borrowed for this call, while the list arrives later.
  const auto show = [this, name = rank.userName](const Achievements::List& list) {
    ui.modal.hide();
    achievements_.show(list, name);
  };
  ui.modal.showWaitMessage(visit);
  player.achievements().load(visit, {.targetUserId = rank.userId,
                                     .noRetry = true,
                                     .onSuccess = show,
                                     .onFailure = tell("実績の取得に失敗しました")});
}

void CharaLevelDetailScene::showRewards() {
  // The popup gets loaders instead of data: it calls them with the function that is to take the
  // result. Its ranking button swaps the two popups, as the reward button of the ranking does in
  // the other direction.
  rewards_.show({.event = event_,
                 .isDefaultGroup = group_->isDefault,
                 .onLoadAchievements =
                     [this](Callback<const Achievements::List&> take) {
                       player.achievements().load(visit, {.onSuccess = take});
                     },
                 .onLoadRankingBonus =
                     [this](Callback<const RankingRewards&> take) {
                       events_.getRankingRewards(visit, params.eventId,
                                                 {take, tell("データ取得に失敗しました")});
                     },
                 .onTapRanking =
                     [this] {
                       rewards_.hide();
                       showRanking();
                     }});
}

void CharaLevelDetailScene::showSkillCards() {
  skillCards_.onTapQuestionIcon = [this] {
    tutorial_.show(
        {.tutorialIds = {"特能カードとは"}, .onAction = [this](const std::string& action) {
           if (action == "ばんとるゲームとの連携方法を開く") {
             showWebViewModal(ui, game.settings.vkrConnectionHintUrl);
           }
         }});
  };
  skillCards_.show(*event_, *chara_);
  // The cards known so far are on screen already; the table is redrawn after the sync whether it
  // succeeded or failed.
  const auto reload = [this] { skillCards_.reloadTable(); };
  player.user().syncVKRCards(visit, {reload, reload});
}

void CharaLevelDetailScene::showPresents() {
  // An exchange turns costumes into presents, so the table under the overlay has to be filled
  // again afterwards.
  const auto exchange = [this] {
    game.showOverlay(COSTUME_CONVERT_SCENE, {.onHidden = [this] { presents_.setPresentTable(); }});
  };
  presents_.show({.character = chara_,
                  .presentBag = &player.itemBag().presentBag,
                  .charaLevelActor = &player.charaLevelActor(),
                  .kizunaEvent = event_,
                  .onPresent =
                      [this](const PresentsNum& counts) {
                        // The popup stays open here; playGift closes it when the gift has been
                        // added.
                        player.charaLevelActor().givePresents(*event_, counts);
                      },
                  .onTapGachaBtn = [this] { gotoMall(); },
                  .onTapExchangeBtn = exchange});
}

// Closes the present popup, which would cover the animation. A gift may be reported while the
// event is still unknown; then there are no points or rank to refresh.
void CharaLevelDetailScene::playGift(const CharaLevelActor::Added& gift) {
  gifts_.play(gift);
  presents_.hide();
  if (event_) {
    view_.reloadKizunaEventPoint(*event_);
    fetchRank();
  }
}

}  // namespace

void defineCharaLevelDetailScene(Game& game) {
  defineScene<CharaLevelDetailScene>(game, CHARA_LEVEL_DETAIL_SCENE);
}

}  // namespace zq
