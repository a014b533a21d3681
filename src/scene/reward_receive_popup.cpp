/*
 * Turns the reward ids in the parameters into pages and hands them to one popup that shows them in
 * turn. Each add method looks its ids up in the game's data, skips those it cannot find and
 * appends to a shared page list, which willShow then gives away. A page can lead to the locker
 * room or the journal, and the overlay is then hidden before the scene changes. Hiding the overlay
 * also triggers the completion callback.
 */
#include "scene/reward_receive_popup.hpp"

#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/character_story.hpp"
#include "model/club_room/conversation.hpp"
#include "model/item_bag.hpp"
#include "model/still.hpp"
#include "scene/club_room/journal.hpp"
#include "scene/club_room/locker_room.hpp"
#include "scene/container_scene.hpp"
#include "view/club_room/costume_parts.hpp"
#include "view/modal.hpp"
#include "view/reward_receive_popup.hpp"

namespace zq {
namespace {

// Keeps the bare pointer until the picture is drawn, so pass a string literal or something that
// lives as long.
Callback<View&> commonIcon(const char* frame) {
  return [frame](View& picture) { picture.addFrame(atlas::COMMON, frame); };
}

class RewardReceivePopupScene : public ContainerScene<RewardReceivePopupParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // With nothing to announce no popup opens. The overlay closes itself after 500 ms, and
    // onComplete still runs through didHide.
    if (params.charaStoryIds.empty() && params.costumeIds.empty() &&
        params.conversationIds.empty() && params.stillIds.empty() && !params.earlyBonuses) {
      visit.after(500ms, [this] { closeOverlay(); });
      return;
    }
    // The order of these calls is the order of the pages.
    addCostumePages();
    addStoryPages();
    addConversationPages();
    addStillPages();
    addEarlyBonusPages();
    // The exchange leaves pages_ empty, so a later showing does not repeat these pages.
    popup_.show(std::exchange(pages_, {}), [this] { closeOverlay(); });
  }

  void willHide() override { popup_.hide(); }
  // callOnce keeps the completion from running again if the overlay is hidden a second time.
  void didHide() override { params.onComplete.callOnce(); }

  void addCostumePages() {
    // This table is local, while the pages outlive the method. What a page needs later, such as
    // the costume type and the id, is therefore copied into it.
    const auto costumes = Costumes::load(game.files);
    for (const std::string& id : params.costumeIds) {
      const Costume* costume = costumes.findByCostumeId(id);
      const Character* chara =
          costume ? player.characters().findByCharaId(costume->charaId) : nullptr;
      // Also covers an unknown costume, because chara is null whenever costume is.
      if (!chara) {
        continue;
      }
      pages_.push_back(
          {.headline = tr("%sの衣装『%s』を手に入れた！", chara->name, costume->name),
           .contentLabel = tr("衣装を渡す！"),
           .drawPicture = [type = costume->costumeType](
                              View& picture) { addCostumeIcon(picture, type, {.scale = 1.5}); },
           .charaIcon = chara->icon,
           .isNew = !player.itemBag().costumeBag.isOwn(id),
           .rarity = costume->rarity,
           .onTapContent = leaving([this, id] {
             game.gotoScene2(LOCKER_ROOM_SCENE, {.presentCostumeId = id, .onBack = params.onBack});
           })});
    }
  }

  void addStoryPages() {
    const auto stories = CharacterStories::load(game.files);
    for (const std::string& id : params.charaStoryIds) {
      const CharacterStory* story = stories.findByStoryId(id);
      if (const Character* chara =
              story ? player.characters().findByCharaId(story->characterId) : nullptr) {
        // The returned reference is used at once to set the flag. The story's owner goes along, so
        // the journal opens with that character's id.
        addJournalPage(tr("%sのストーリー『%s』を手に入れた", chara->name, story->name),
                       commonIcon("icon_ties_story"), {.characterId = story->characterId})
            .playsSound = true;
      }
    }
  }

  void addConversationPages() {
    const auto conversations = Conversations::load(game.files);
    for (const std::string& id : params.conversationIds) {
      if (const Conversation* talk = conversations.findById(id)) {
        // The reference points into pages_ and is good only until the next page is appended, which
        // may move the vector's contents. Finish with it inside this turn of the loop.
        RewardPage& page =
            addJournalPage(tr("セリフ『%s』を手に入れた", talk->title), commonIcon("icon_fanbook"));
        page.isNew = !player.characterLogs().isOwnClubRoomLine(talk->getMainChara(), id);
        page.rarity = talk->rarity;
      }
    }
  }

  void addStillPages() {
    const auto stills = Stills::load(game.files);
    for (const std::string& id : params.stillIds) {
      if (const Still* still = stills.findById(id)) {
        // The path is copied, since stills is gone by the time the picture is drawn.
        const auto draw = [path = still->imagePath()](View& picture) {
          picture.addImage(path, {.width = 140, .height = 140});
        };
        addJournalPage(tr("スチル『%s』を手に入れた", still->name), draw).isNew =
            !player.characterLogs().isOwnStill(still->charaId, id);
      }
    }
  }

  void addEarlyBonusPages() {
    // An absent list counts as an empty one. value_or returns a copy that lives for the whole
    // loop.
    for (const std::string& type : params.earlyBonuses.value_or(std::vector<std::string>{})) {
      if (type == "fanbook") {
        addJournalPage(tr("おめでとう！早期ボーナス特典ファンブックを手に入れた！"),
                       commonIcon("icon_fanbook"))
            .onTapContent = [this] { gotoJournal({}); };
      } else if (type == "achievement") {
        pages_.push_back({.headline = tr("早期クリア達成おめでとう"),
                          .contentLabel = "実績一覧",
                          .drawPicture = commonIcon("icon_fanbook")});
      } else {
        continue;
      }
      // Unknown types have already been skipped, so back() is the page just added in this turn and
      // never one from an earlier kind of reward.
      pages_.back().playsSound = pages_.back().hasConfetti = true;
    }
  }

  // Appends a page whose button opens the journal, and returns it so that the caller can set what
  // differs. The defaults suit a reward that belongs to no particular character.
  RewardPage& addJournalPage(std::string headline, Callback<View&> drawPicture,
                             JournalParams journal = {}) {
    return pages_.emplace_back(
        RewardPage{.headline = std::move(headline),
                   .subMessage = tr("※あとで「部誌」から確認できます"),
                   .contentLabel = tr("今すぐ読む！"),
                   .drawPicture = std::move(drawPicture),
                   .onTapContent = leaving([this, journal] { gotoJournal(journal); })});
  }

  void gotoJournal(JournalParams journal) {
    // Whatever page it came from, the journal gets this overlay's own way back.
    journal.onBack = params.onBack;
    game.gotoScene2(JOURNAL_SCENE, std::move(journal));
  }

  /// Asks first when rewards that the player has not seen are waiting.
  Callback<bool> leaving(Callback<> changeScene) {
    // The overlay is hidden first, so it does not stay on top of the new scene.
    const Callback<> leave = [this, changeScene] {
      game.hideOverlay();
      changeScene();
    };
    // The popup reports on the tap whether pages remain unseen. If none do, the scene changes
    // without a question.
    return [this, leave](bool isExistUncheckedReward) {
      if (!isExistUncheckedReward) {
        leave();
        return;
      }
      ui.modal.show(
          visit,
          {.message = tr("まだ未チェックの報酬があります。このページを離れて良いですか？"),
           .buttonLabels = {tr("離れる"), tr("離れない")},
           .buttonListener = [this, leave](int button) { button == 1 ? leave() : popup_.next(); }});
    };
  }

  // Filled by the add methods and emptied by willShow.
  std::vector<RewardPage> pages_;
  ReceivePopup& popup_ = container.add<ReceivePopup>();
};

}  // namespace

void defineRewardReceivePopupScene(Game& game) {
  defineScene<RewardReceivePopupScene>(game, REWARD_RECEIVE_POPUP_SCENE);
}

}  // namespace zq
