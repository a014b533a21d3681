/*
 * Lets the player choose a character and give it presents. A tap in the selector goes to openPage,
 * which fetches the cards, then to showPage, which waits for the bond events, picks the one that
 * the gifts count towards and opens the page. A present chosen there passes through askHowMany to
 * the level actor, whose report of the finished gift comes back to onAdded. These steps share
 * event_, which showPage must set before a gift can be made, and opening_, which ties pending
 * answers to the latest choice.
 */
#include "scene/club_room/present.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/club_room/birthday.hpp"
#include "model/game_manager.hpp"
#include "model/item_bag.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/club_room/gift_flow.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "scene/tutorial_trips.hpp"
#include "view/back_btn.hpp"
#include "view/chara_selector.hpp"
#include "view/club_room/present_confirm_popup.hpp"
#include "view/club_room/present_select.hpp"
#include "view/club_room/tutorial.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

class PresentScene : public ContainerScene<PresentParams> {
public:
  explicit PresentScene(Game& game) : ContainerScene(game) { charas_.messageText.y = -240; }

private:
  void willShow() override {
    events_.load();
    player.birthdays().load();
    header_.show({.onBack = comeBack()});
    page_.hide();
    charas_.show({.characters = player.characters().findByCharacterIds(
                      player.gameManager().getUnlockCharas()),
                  .onSelectCharacter = [this](const Character& chara) { openPage(chara); }});
    if (const Character* chara =
            player.characters().findByCharaId(params.characterId.value_or(""))) {
      openPage(*chara);
    }
  }

  void didShow() override {
    if (player.tutorial().clearOnce("present")) {
      tutorial_.show(
          {.pagesId = "present",
           .delay = 1000ms,
           .onAction = shopAction(game, tutorial_, game.settings.productIdMoney, comeBack())});
    }
    gifts_.follow(visit, [this](const CharaLevelActor::Added& gift) { onAdded(gift); });
  }

  void didHide() override {
    header_.hide();
    charas_.hide();
    confirm_.hide();
    page_.hide();
  }

  Callback<> comeBack() {
    // Copies the parameters, since the next visit replaces params, and captures the game rather
    // than this, so the callback needs nothing from the scene. Returning from elsewhere thus
    // restores the same character, event and way back.
    return [&game = game, given = params] { game.gotoScene2(PRESENT_SCENE, given); };
  }

  void goBack() {
    // A caller's onBack wins even while a page is open. Without one, the first press closes the
    // page and the second leaves for the club room.
    if (params.onBack) {
      params.onBack();
    } else if (page_.isVisible) {
      charas_.update();
      page_.hide();
    } else {
      game.gotoScene2(CLUB_ROOM_SCENE);
    }
  }

  /// The cards are fetched first, since they add to every present.
  void openPage(const Character& chara) {
    // Drops whatever the previous choice still waits for. Otherwise a slow answer for one
    // character could open its page over that of another tapped later.
    opening_.cancel();
    const auto onFailure = [this, &chara](const std::string& errorCode) {
      // An account that was never connected has no cards to miss, so the page opens without a
      // question. Any other error lets the player decide.
      errorCode == User::ERR_VKR_NOT_CONNECTED ? showPage(chara) : askWithoutCards(chara);
    };
    player.user().syncVKRCards(opening_, {[this, &chara] { showPage(chara); }, onFailure});
  }

  void askWithoutCards(const Character& chara) {
    const auto onAnswer = [this, &chara](int button) {
      // Buttons count from 1, so 2 is the second label, the one for going on. Any other answer
      // opens no page.
      if (button == 2) {
        showPage(chara);
      }
    };
    ui.modal.show(opening_, {.message = tr("所持カードの取得に失敗しました"),
                             .buttonLabels = {tr("閉じる"), tr("進む")},
                             .buttonListener = onAnswer});
  }

  /// A gift to anybody but the given event's character goes to that character's permanent bond.
  void showPage(const Character& chara) {
    if (!events_.isLoaded()) {
      // Starts again once the events arrive. The wait belongs to opening_, so another choice ends
      // it.
      events_.dataSet.once(opening_, [this, &chara] { showPage(chara); });
      return;
    }
    event_ = events_.findById(params.eventId);
    // For example, if the given event belongs to character A and the player taps B, B's default
    // event is taken. An unknown event id ends in the same fallback.
    if (!event_ || event_->charaId != chara.charaId) {
      event_ = events_.findDefaultEventOfChara(chara.charaId);
    }
    if (event_) {
      page_.show(chara, *event_);
    } else {
      ui.modal.showNotice(visit, tr("このキャラのキズナはまだありません"));
    }
  }

  void askHowMany(const Present& present, int held) {
    // showPage opens the page only after finding an event, so event_ is used here without a check.
    // The present is captured by reference and must outlive the popup.
    confirm_.show({event_, &present, held, [this, &present](int count) {
                     confirm_.hide();
                     player.charaLevelActor().givePresents(*event_, {{present.presentId, count}});
                   }});
  }

  void onAdded(const CharaLevelActor::Added& gift) {
    page_.setPresentTable();
    // No event is set until a page has been chosen, hence the check.
    if (event_) {
      page_.setKizunaEvent(*event_);
    }
    // The character stands still while the gift flow plays and moves again from its completion
    // callback.
    page_.spineChara.setPaused(true);
    gifts_.play(gift, [this] { page_.spineChara.setPaused(false); });
  }

  KizunaEvents& events_ = player.kizunaEvents();
  // The target of the gifts, owned by events_. Null before the first choice and for a character
  // without a bond.
  const KizunaEvent* event_ = nullptr;
  Scope opening_ = visit.child();

  CharaSelector& charas_ = container.add<CharaSelector>(
      {.message = tr("プレゼントしたいキャラのアイコンをタップしてください"),
       .panelHeight = 540,
       .panelY = -10,
       .hideDetail = true,
       .hideQuestionIcon = true,
       .charaAreaY = 20,
       .charaAreaHeight = 480});
  PresentSelect& page_ = container.add<PresentSelect>(
      {player.itemBag().presentBag, std::bind_front(&PresentScene::askHowMany, this)});
  Image& band_ = container.addImage(
      "image/ui/black.png",
      {.y = CONTENT_HEIGHT / 2, .width = CONTENT_WIDTH, .height = 149, .anchorY = 1});
  // Must stay above header_, which is built with it: members are initialised in the order of
  // declaration.
  View& headerLayer_ = container.addGroup();
  BackBtn& back_ = container.add<BackBtn>({.onRelease = [this] { goBack(); }});
  ClubRoomTutorial& tutorial_ = container.add<ClubRoomTutorial>();
  PresentConfirmPopup& confirm_ =
      container.add<PresentConfirmPopup>(player.charaLevelActor(), BondCatalogues(player));
  GiftFlow gifts_{game, container, container};
  Header header_{game, headerLayer_, container};
};

}  // namespace

void definePresentScene(Game& game) {
  defineScene<PresentScene>(game, PRESENT_SCENE);
}

}  // namespace zq
