/*
 * Spends money on costume points in one call: it checks the money and the ownership, works out the
 * level before and after, then stores points, payment and story unlocks in one transaction.
 * Listeners hear the result through `pointAdded`, whether it is a refusal or a completed purchase.
 */
#include "model/costume_actor.hpp"

#include "core/log.hpp"
#include "model/character_log.hpp"
#include "model/item_bag.hpp"
#include "model/player_state.hpp"
#include "model/wallet.hpp"

namespace zq {

CostumeActor::CostumeActor(PlayerState& player)
    : player_(player),
      costumes_(Costumes::load(player.services.files)),
      characterStories_(CharacterStories::load(player.services.files)) {}

void CostumeActor::addPoint(const std::string& costumeId, int points) {
  // A negative amount would pass the money check and turn the payment below into a gain.
  require(points >= 0, "衣装ポイントが負の値です");
  Wallet& wallet = player_.wallet();
  ItemBag& itemBag = player_.itemBag();
  const Costume* costume = costumes_.findByCostumeId(costumeId);
  CostumePackage* package = itemBag.costumeBag.findByCostumeId(costumeId);
  // Tested before ownership, so a player who lacks both is told of the money.
  if (wallet.money() * POINT_PER_MONEY < points) {
    pointAdded.emit({.phase = Phase::moneyShortage});
    return;
  }
  if (!costume || !package) {
    pointAdded.emit({.phase = Phase::notOwn});
    return;
  }

  // Must be read before `addPoint` changes the package, or the old and new levels could not be
  // told apart.
  const int previousLevel = costume->getCostumeLevel(package->point).level;
  Outcome outcome{.costumeLevel = costume->getCostumeLevel(package->point + points)};
  outcome.isLevelUp = outcome.costumeLevel.level != previousLevel;
  player_.db.transaction([&] {
    package->addPoint(points);
    itemBag.save();
    std::ignore = wallet.add({.money = -points / POINT_PER_MONEY});
    // Starts one above the old level so that earlier stories are not unlocked again. From level 1
    // to 3 it covers 2 and 3; with no level gained the range is 2 to 1 and matches nothing.
    outcome.characterStories =
        unlockStories(*costume, previousLevel + 1, outcome.costumeLevel.level);
  });
  pointAdded.emit(outcome);
}

std::vector<CharacterStory> CostumeActor::unlockStories(const Costume& costume, int fromLevel,
                                                        int toLevel) {
  std::vector<CharacterStory> stories;
  for (const CostumeLevel& level : costume.levels) {
    if (level.level < fromLevel || level.level > toLevel || !level.characterStoryId) {
      continue;
    }
    if (const CharacterStory* story = characterStories_.findByStoryId(*level.characterStoryId)) {
      player_.characterLogs().addCharacterStory(story->characterId, story->characterStoryId);
      stories.push_back(*story);
    } else {
      // A story id missing from the catalogue is logged and skipped; the other levels still unlock
      // theirs.
      log::warn("キズナストーリーが存在しません", level.characterStoryId);
    }
  }
  return stories;
}

}  // namespace zq
