// Raises a costume's level with money and unlocks the bond stories on the way.
#pragma once

#include "core/signal.hpp"
#include "model/character_story.hpp"
#include "model/costume.hpp"

namespace zq {

class PlayerState;

class CostumeActor {
public:
  static constexpr int POINT_PER_MONEY = 1;

  enum class Phase { moneyShortage, notOwn, complete };

  struct Outcome {
    bool isFailure() const { return phase != Phase::complete; }

    Phase phase = Phase::complete;
    bool isLevelUp = false;
    CostumeLevel costumeLevel;
    /// Newly unlocked, in level order.
    std::vector<CharacterStory> characterStories;
  };

  explicit CostumeActor(PlayerState& player);

  /// Emits `pointAdded` once. A failure changes nothing.
  void addPoint(const std::string& costumeId, int points);

  Signal<const Outcome&> pointAdded;

private:
  std::vector<CharacterStory> unlockStories(const Costume& costume, int fromLevel, int toLevel);

  PlayerState& player_;
  const Costumes costumes_;
  const CharacterStories characterStories_;
};

}  // namespace zq
