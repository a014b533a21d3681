/*
 * Works backwards from a reward to what gives it, by searching the catalogues for the reward's id.
 * Each overload first has eventsGiving fill the two event lists, then adds the one other source it
 * knows for its kind of reward. Lists that do not apply stay empty.
 */
#include "model/reward_get_condition.hpp"

namespace zq {
namespace {

/// The events with a level whose list of that kind holds the id.
RewardSources eventsGiving(const KizunaEvents& events, std::vector<std::string> BondGifts::*kind,
                           const std::string& id) {
  RewardSources sources;
  for (const KizunaEvent& event : events.data()) {
    // `kind` selects which id list of a level is searched, so one loop serves costumes, stories
    // and stills. An event is added once, however many of its levels hold the id.
    if (findIf(event.levels, [&](const Level& level) { return contains(level.*kind, id); })) {
      // An event whose group is not found goes with the special ones.
      const KizunaGroup* group = events.findGroup(event.eventGroupId);
      (group && group->isDefault ? sources.defaultKizunaEvents : sources.specialKizunaEvents)
          .push_back(&event);
    }
  }
  return sources;
}

}  // namespace

RewardSources RewardGetCondition::getConditions(const Costume& costume) const {
  RewardSources sources = eventsGiving(kizunaEvents, &Level::costumeIds, costume.costumeId);
  // A box is listed once, even when several of its products are this costume.
  sources.fukubikiBoxes = selectIf(fukubikiBoxes.data, [&](const FukubikiBox& box) {
    return std::ranges::any_of(box.getProducts("costume"), [&](const Product* product) {
      return product->productId == costume.costumeId;
    });
  });
  return sources;
}

RewardSources RewardGetCondition::getConditions(const CharacterStory& story) const {
  const std::string& id = story.characterStoryId;
  RewardSources sources = eventsGiving(kizunaEvents, &Level::characterStoryIds, id);
  sources.costumes = selectIf(costumes.data, [&](const Costume& costume) {
    return std::ranges::any_of(
        costume.levels, [&](const CostumeLevel& level) { return level.characterStoryId == id; });
  });
  return sources;
}

RewardSources RewardGetCondition::getConditions(const Still& still) const {
  RewardSources sources = eventsGiving(kizunaEvents, &Level::stillIds, still.id);
  sources.charaStories = selectIf(charaStories.data, [&](const CharacterStory& story) {
    return contains(story.stillIds, still.id);
  });
  return sources;
}

}  // namespace zq
