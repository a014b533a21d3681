/*
 * Carries a gift of presents from the bag to the server and back. `givePresents` checks the bag
 * and asks about the video, `send` turns the presents into points and posts them, and `settle`
 * pays out on success, ending with `added`. `isGiving_` is set from the post to its answer and
 * makes `canGive` refuse meanwhile. Rewards pass through `receiveRewards`, which uses the saved
 * reward bag to grant a reward id only once.
 */
#include "model/chara_level_actor.hpp"

#include <nlohmann/json.hpp>

#include "core/log.hpp"
#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/character_story.hpp"
#include "model/club_room/birthday.hpp"
#include "model/club_room/conversation.hpp"
#include "model/episode.hpp"
#include "model/event_reward_bag.hpp"
#include "model/game_manager.hpp"
#include "model/item_bag.hpp"
#include "model/line.hpp"
#include "model/player_state.hpp"
#include "model/present_line.hpp"
#include "model/still.hpp"
#include "model/user.hpp"

namespace zq {
namespace {

/// One and a half times, rounded up.
int withVideoBonus(int points) {
  // The half is rounded up in integers: 25 gives 25 + 13 = 38, and 50 gives 75.
  return points + (points + 1) / 2;
}

/// Grants and collects each id that `find` knows. The server may be ahead of the master data.
template <class Find, class Grant>
void grantEach(const std::vector<std::string>& ids, std::vector<std::string>& granted, Find find,
               Grant grant) {
  for (const std::string& id : ids) {
    // An unknown id is logged and left out of `granted`, so the caller reports only what was
    // really given.
    if (const auto* record = find(id)) {
      grant(*record);
      granted.push_back(id);
    } else {
      log::warn("存在しない報酬です", id);
    }
  }
}

}  // namespace

CharaLevelActor& PlayerState::charaLevelActor() {
  return model<CharaLevelActor>(*this);
}

// The skill card bonus counts for each present, not once for the gift. Two favourites with a bonus
// of 5 give 100 base points and 10 bonus points, 110 in all. The event's character has to be in
// the character list.
FriendPoint CharaLevelActor::calcFriendPoint(const PresentsNum& presentsNum,
                                             const KizunaEvent& event) const {
  std::vector<std::string> cardIds;
  for (const SkillCard& card : event.skillCards) {
    cardIds.push_back(card.cardId);
  }
  const int bonus = player_.user().getAdditionalFriendPoint(cardIds);
  const Character& chara = *player_.characters().findByCharaId(event.charaId);
  FriendPoint points;
  for (const auto& [presentId, count] : presentsNum) {
    points.basePoint += count * (chara.isFavoritePresent(presentId) ? FAVORITE_PRESENT_POINT
                                                                    : NORMAL_PRESENT_POINT);
    points.bonusPoint += count * bonus;
  }
  points.totalPoint = points.basePoint + points.bonusPoint;
  return points;
}

void CharaLevelActor::givePresents(const KizunaEvent& event, const PresentsNum& presentsNum) {
  if (canGive(presentsNum)) {
    showAdPrompt.emit([this, &event, presentsNum](bool isAdShown) {
      // Checked again because the answer to the prompt may come later, when the bag has changed or
      // another gift is on its way. The event is held by reference and must outlive the prompt and
      // the server's answer; the counts are copied.
      if (canGive(presentsNum)) {
        send(event, presentsNum, isAdShown);
      }
    });
  }
}

bool CharaLevelActor::canGive(const PresentsNum& presentsNum) {
  // Refused without a signal, unlike a shortage. The loop below stops at the first present that
  // falls short, so `presentShortage` goes out once at most.
  if (isGiving_) {
    return false;
  }
  for (const auto& [presentId, count] : presentsNum) {
    if (player_.itemBag().presentBag.howManyNumber(presentId) < count) {
      presentShortage.emit();
      return false;
    }
  }
  return true;
}

void CharaLevelActor::send(const KizunaEvent& event, const PresentsNum& presentsNum,
                           bool isAdShown) {
  const auto onSuccess = [=, this](const KizunaEvents::PointsAdded& answer) {
    // Cleared before settling, so a listener of `added` can already give the next present.
    isGiving_ = false;
    settle(answer, presentsNum, isAdShown);
  };
  const auto onFailure = [this, &event, presentsNum](const std::string& errorCode) {
    isGiving_ = false;
    const Json detail{{"eventId", event.eventId},
                      {"charaId", event.charaId},
                      {"presentsNum", presentsNum},
                      {"errorCode", errorCode}};
    reportable.emit("プレゼントに失敗しました", encodeJson(detail));
    failureAddPoint.emit(errorCode);
  };
  const int points = calcFriendPoint(presentsNum, event).totalPoint;
  // Set before the call, so that an answer arriving inside it would still leave the flag cleared.
  isGiving_ = true;
  // The video bonus applies to the total, skill card points included: 110 becomes 165.
  player_.kizunaEvents().addFriendPoint(event.eventId, isAdShown ? withVideoBonus(points) : points,
                                        {onSuccess, onFailure});
}

void CharaLevelActor::settle(const KizunaEvents::PointsAdded& answer,
                             const PresentsNum& presentsNum, bool isAdShown) {
  Character& chara = *player_.characters().findByCharaId(answer.event.charaId);
  Added gift{.character = chara,
             .kizunaEvent = answer.event,
             .prevPoint = answer.prevPoint,
             .isVideoAdBonus = isAdShown};
  // Rewards, presents and the logged reaction belong to one transaction. `added` follows after it,
  // so listeners find the gift fully booked.
  player_.db.transaction([&] {
    gift.rewards = receiveRewards(answer.rewards);
    for (const auto& [presentId, count] : presentsNum) {
      handOver(chara, presentId, count);
      // A present listed with a count of 0 does not make the gift a favourite one.
      gift.isFavorite |= count > 0 && chara.isFavoritePresent(presentId);
    }
    gift.line = chooseReaction(chara, presentsNum);
  });
  added.emit(gift);
}

void CharaLevelActor::handOver(Character& chara, const std::string& presentId, int count) {
  std::ignore = player_.itemBag().takeOutPresents(presentId, count);
  if (chara.isFavoritePresent(presentId)) {
    chara.isDiscoveredFavorite = true;
    player_.characters().save();
  }
  player_.birthdays().gift(presentId, chara.charaId, count);
}

const Line* CharaLevelActor::chooseReaction(const Character& chara,
                                            const PresentsNum& presentsNum) {
  std::vector<std::string> presentIds;
  for (const auto& [presentId, count] : presentsNum) {
    presentIds.push_back(presentId);
  }
  const auto reactions = PresentLines::load(player_.services.files, "json/present_line.json");
  const PresentLine* reaction =
      reactions.getByPresentIds(chara.charaId, presentIds, player_.services.random);
  // No reaction fits these presents, so nothing is logged and the gift goes on without a line.
  if (!reaction) {
    return nullptr;
  }
  player_.characterLogs().addPresentLine(chara.charaId, *reaction);
  // The line is looked up in the main episode, whatever event the gift belongs to.
  return player_.lines(MAIN_EPISODE).findByLineId(reaction->lineId);
}

BondGifts CharaLevelActor::receiveRewards(const std::vector<BondReward>& rewards) {
  BondGifts granted;
  player_.db.transaction([&] {
    for (const BondReward& reward : rewards) {
      // The id is added right after its grant, so a reward listed twice in one answer is also
      // granted once. Rewards skipped here do not show up in the result.
      if (!player_.eventRewardBag().isAdded(reward.id)) {
        grant(reward, granted);
        player_.eventRewardBag().add(reward.id);
      }
    }
  });
  return granted;
}

void CharaLevelActor::grant(const BondGifts& gifts, BondGifts& granted) {
  FileLoader& files = player_.services.files;
  CharacterLogs& logs = player_.characterLogs();
  // These catalogues are locals, and the records found below are pointers into them. The grants
  // therefore take what they need, such as ids, before this method returns.
  const auto stories = CharacterStories::load(files, "json/character_story.json");
  const auto costumes = Costumes::load(files);
  const auto conversations = Conversations::load(files);
  const auto stills = Stills::load(files);

  // Ids are appended to `granted`, so it gathers the gifts of several rewards over repeated calls.
  grantEach(
      gifts.characterStoryIds, granted.characterStoryIds,
      [&](const auto& id) { return stories.findByStoryId(id); },
      [&](const CharacterStory& story) {
        logs.addCharacterStory(story.characterId, story.characterStoryId);
      });
  grantEach(
      gifts.costumeIds, granted.costumeIds,
      [&](const auto& id) { return costumes.findByCostumeId(id); },
      [&](const Costume& costume) { player_.itemBag().putInCostume(costume.costumeId, 1); });
  grantEach(
      gifts.conversationIds, granted.conversationIds,
      [&](const auto& id) { return conversations.findById(id); },
      [&](const Conversation& talk) { logs.addClubRoomLine(talk.getMainChara(), talk.id); });
  grantEach(
      gifts.stillIds, granted.stillIds, [&](const auto& id) { return stills.findById(id); },
      [&](const Still& still) { logs.addStill(still.charaId, still.id); });
  grantEach(
      gifts.unlockCharacterIds, granted.unlockCharacterIds,
      [&](const auto& id) { return player_.characters().findByCharaId(id); },
      [&](const Character& chara) {
        player_.gameManager().setUnlockFriendCharas({chara.charaId});
      });
}

}  // namespace zq
