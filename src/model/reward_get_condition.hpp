// Finds every place from which a costume, a bond story or a still can be obtained.
#pragma once

#include "model/character_story.hpp"
#include "model/club_room/fukubiki_box.hpp"
#include "model/kizuna_event.hpp"
#include "model/still.hpp"

namespace zq {

/// Each list is in catalogue order.
struct RewardSources {
  FukubikiBoxes::List fukubikiBoxes;
  Costumes::List costumes;
  std::vector<const CharacterStory*> charaStories;
  KizunaEvents::List defaultKizunaEvents;
  KizunaEvents::List specialKizunaEvents;
};

/// It looks one step deep, and asks neither what the player owns nor what is open now.
struct RewardGetCondition {
  RewardSources getConditions(const Costume& costume) const;
  RewardSources getConditions(const CharacterStory& story) const;
  RewardSources getConditions(const Still& still) const;

  const Costumes& costumes;
  const CharacterStories& charaStories;
  const FukubikiBoxes& fukubikiBoxes;
  const KizunaEvents& kizunaEvents;
};

}  // namespace zq
