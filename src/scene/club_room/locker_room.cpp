/*
 * Dresses one character in a costume that the player owns. The character comes from a costume just
 * won, if one is given, or else from charaId; a won costume also opens a confirmation at once.
 * Both the list and the confirmation end in wear, which saves the skin and refreshes the list.
 */
#include "scene/club_room/locker_room.hpp"

#include "core/json.hpp"
#include "model/character.hpp"
#include "model/item_bag.hpp"
#include "scene/club_room/costume_convert.hpp"
#include "scene/club_room/journal.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "util/analytics.hpp"
#include "view/back_btn.hpp"
#include "view/club_room/costume_select_popup.hpp"
#include "view/club_room/locker_room_confirm_popup.hpp"

namespace zq {
namespace {

class LockerRoomScene : public ContainerScene<LockerRoomParams> {
public:
  explicit LockerRoomScene(Game& game) : ContainerScene(game) {
    addExchangeButton(controls_, {-380, 212}, [this] { openExchange(); });
    controls_.add<BackBtn>({.onRelease = [this] { goBack(); }});
  }

private:
  void willShow() override {
    // A won costume decides the character, even if charaId names another. The pointer can be kept
    // by the confirmation's callback, as costumes_ is loaded once and lives as long as the scene.
    const Costume* present = costumes_.findByCostumeId(params.presentCostumeId.value_or(""));
    chara_ =
        player.characters().findByCharaId(present ? present->charaId : params.charaId.value_or(""));
    refresh();
    if (present && chara_) {
      confirm_.show(
          *present, [this, present] { wear(*present); }, params.onBack);
    }
    // presentCostumeId is left out on purpose, so that coming back through the header does not ask
    // about the won costume again.
    header_.show({.onBack = [this, id = charaId(), onBack = params.onBack] {
      game.gotoScene2(LOCKER_ROOM_SCENE, {.charaId = id, .onBack = onBack});
    }});
  }

  void willHide() override { page_.hide(); }

  void didHide() override {
    confirm_.hide();
    header_.hide();
  }

  std::optional<std::string> charaId() const {
    return chara_ ? std::optional(chara_->charaId) : std::nullopt;
  }

  void refresh() {
    if (!chara_) {
      return;
    }
    // Listed are this character's costumes that are owned from the start or lie in the bag; an
    // ownedFirst costume needs no bag entry.
    page_.show(*chara_, selectIf(costumes_.data, [this](const Costume& costume) {
      return costume.charaId == chara_->charaId &&
             (costume.ownedFirst || player.itemBag().costumeBag.isOwn(costume.costumeId));
    }));
  }

  void wear(const Costume& costume) {
    // Needs chara_, which holds because the list and the confirmation are shown only with a
    // character. The skin is set before save and refresh, so both see the new one.
    chara_->setSkin(costume.skin, costume.costumeType);
    player.characters().save();
    refresh();
    game.analytics.logEvent("locker_costume_change",
                            {{"chara_id", chara_->charaId}, {"costume_id", costume.costumeId}});
  }

  void openExchange() {
    game.showOverlay(COSTUME_CONVERT_SCENE, {.onHidden = [this] { refresh(); }}, {.isModal = true});
  }

  void goBack() {
    if (params.onBack) {
      params.onBack();
    } else {
      game.gotoScene2(JOURNAL_SCENE, {.characterId = params.charaId});
    }
  }

  const Costumes costumes_ = Costumes::load(game.files);
  Character* chara_ = nullptr;

  CostumeSelectPopup& page_ =
      container.add<CostumeSelectPopup>([this](const Costume& costume) { wear(costume); });
  View& headerLayer_ = container.addGroup();
  View& controls_ = container.addGroup();
  View& popups_ = container.addGroup();
  Header header_{game, headerLayer_, popups_};
  LockerRoomConfirmPopup& confirm_ = popups_.add<LockerRoomConfirmPopup>();
};

}  // namespace

LockerRoomParams LockerRoomParams::fromTexts(SceneTexts texts) {
  // The costume comes as its record; a bare id is taken as well.
  std::optional<std::string> costumeId = maybeText(texts, "presentCostume");
  // A record such as {"costumeId": "12"} yields 12, while a bare 12 is no record and stays as it
  // came. A record whose id is neither text nor number gives no costume.
  if (const auto record = JsonReader::parse(costumeId.value_or(""), "presentCostume");
      record && record->isRecord()) {
    const JsonReader id = (*record)["costumeId"];
    costumeId = id.isText() || id.isNumber() ? id.maybeText() : std::nullopt;
  }
  return {.charaId = texts["charaId"], .presentCostumeId = costumeId};
}

void defineLockerRoomScene(Game& game) {
  defineScene<LockerRoomScene>(game, LOCKER_ROOM_SCENE);
}

}  // namespace zq
