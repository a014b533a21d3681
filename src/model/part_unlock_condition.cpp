/*
 * Reads the unlock conditions of an episode and tests them against the player's progress at the
 * moment of the call. A record groups condition sets by status; the public checks pick a set by
 * condition id and status and pass it to the private holds, which asks its conditions one by one.
 * A missing set counts as not fulfilled, except in isShown. checkUnlockPart adds the order of
 * parts within the chapter.
 */
#include "model/part_unlock_condition.hpp"

#include "model/character.hpp"
#include "model/episode.hpp"
#include "model/game_progress.hpp"
#include "model/player_state.hpp"

namespace zq {

UnlockCondition UnlockCondition::read(const JsonReader& json) {
  return {.condition = json["condition"].text(""),
          .targetId = json["targetId"].text(""),
          .value = json["value"].integer(0),
          .episodeId = json["episodeId"].text(MAIN_EPISODE)};
}

bool UnlockCondition::holds(PlayerState& player) const {
  if (condition == CHARA_LEVEL) {
    const Character* character = player.characters().findByCharaId(targetId);
    // A character that is not found counts as level 0: a value of 0 still holds, a value of 1 does
    // not.
    return (character ? character->level : 0) >= value;
  }
  if (condition == PART_CLEAR) {
    return player.gameProgress(episodeId).isClearedPartById(targetId);
  }
  return true;
}

ConditionSet ConditionSet::read(const JsonReader& json) {
  const auto readList = [](const JsonReader& list) { return list.list(UnlockCondition::read); };
  return {json["status"].text(), json["conditions"].maybe(readList)};
}

ConditionRecord ConditionRecord::read(const JsonReader& json) {
  return {json["conditionId"].text(), json["conditionSet"].list(ConditionSet::read)};
}

PartUnlockCondition PartUnlockCondition::load(PlayerState& player, std::string_view episodeId) {
  const std::string path = episodeFile(episodeId, "part_unlock_conditions");
  return {player, loadMasterFile(player.services.files, path)};
}

PartUnlockCondition::PartUnlockCondition(PlayerState& player, const JsonReader& file)
    : data(file["data"].list(ConditionRecord::read)), player_(&player) {}

const ConditionSet* PartUnlockCondition::findCondition(std::string_view conditionId,
                                                       std::string_view status) const {
  const ConditionRecord* record = findBy(data, &ConditionRecord::conditionId, conditionId);
  return record ? findBy(record->conditionSet, &ConditionSet::status, status) : nullptr;
}

bool PartUnlockCondition::isUnlock(std::string_view conditionId) const {
  return holds(findCondition(conditionId, ConditionSet::UNLOCK));
}

bool PartUnlockCondition::isShown(std::string_view conditionId) const {
  const ConditionSet* display = findCondition(conditionId, ConditionSet::DISPLAY);
  return !display || holds(display);
}

bool PartUnlockCondition::isShownCondition(std::string_view conditionId) const {
  // Without a "cleared" set the goal never counts as reached, and the condition stays visible for
  // as long as it is shown.
  return isShown(conditionId) && !isCleared(conditionId);
}

bool PartUnlockCondition::isCleared(std::string_view conditionId) const {
  return holds(findCondition(conditionId, ConditionSet::CLEARED));
}

bool PartUnlockCondition::checkUnlockPart(const Chapter& chapter, const Part& part,
                                          const GameProgress& progress) const {
  if (part.unlockConditionId && !isUnlock(*part.unlockConditionId)) {
    return false;
  }
  const Part* previous = chapter.getPreviousPart(part);
  // A part with no predecessor in the chapter needs only its own condition.
  return !previous || progress.isClearedPart(*previous);
}

bool PartUnlockCondition::holds(const ConditionSet* set) const {
  return set && set->conditions &&
         std::ranges::all_of(*set->conditions,
                             [this](const auto& condition) { return condition.holds(*player_); });
}

}  // namespace zq
