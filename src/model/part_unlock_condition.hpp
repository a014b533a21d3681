// The conditions, beyond the order of parts, that gate a part or the true end.
#pragma once

#include "core/json.hpp"

namespace zq {

class GameProgress;
class PlayerState;
struct Chapter;
struct Part;

struct UnlockCondition {
  static constexpr char CHARA_LEVEL[] = "chara_level";
  static constexpr char PART_CLEAR[] = "part_clear";

  static UnlockCondition read(const JsonReader& json);

  bool holds(PlayerState& player) const;

  /// One of the two kinds above; any other always holds.
  std::string condition;
  /// A character or a part.
  std::string targetId;
  /// The least bond level.
  int value = 0;
  /// The episode of the part.
  std::string episodeId;
};

struct ConditionSet {
  static constexpr char UNLOCK[] = "unlock";
  static constexpr char DISPLAY[] = "display";
  static constexpr char CLEARED[] = "cleared";

  static ConditionSet read(const JsonReader& json);

  std::string status;
  /// All must hold: an empty list does, an absent one does not.
  std::optional<std::vector<UnlockCondition>> conditions;
};

struct ConditionRecord {
  static ConditionRecord read(const JsonReader& json);

  std::string conditionId;
  std::vector<ConditionSet> conditionSet;
};

/// The conditions of one episode. Nothing is stored: every answer looks at the progress as it is.
class PartUnlockCondition {
public:
  /// The condition id of the true end, in the main episode.
  static constexpr char TRUE_END[] = "true";

  static PartUnlockCondition load(PlayerState& player, std::string_view episodeId);
  PartUnlockCondition(PlayerState& player, const JsonReader& file);

  const ConditionSet* findCondition(std::string_view conditionId, std::string_view status) const;
  /// False without an "unlock" set.
  bool isUnlock(std::string_view conditionId) const;
  /// True without a "display" set.
  bool isShown(std::string_view conditionId) const;
  /// Shown, and its goal not reached yet.
  bool isShownCondition(std::string_view conditionId) const;
  /// False without a "cleared" set.
  bool isCleared(std::string_view conditionId) const;
  bool isShownTrueEndPart() const { return isShownCondition(TRUE_END); }

  /// Whether a part of this episode may be played: its own condition holds, and the part before it
  /// in its chapter is cleared. Whether the chapter looks locked does not matter.
  bool checkUnlockPart(const Chapter& chapter, const Part& part,
                       const GameProgress& progress) const;

  std::vector<ConditionRecord> data;

private:
  bool holds(const ConditionSet* set) const;

  PlayerState* player_;
};

}  // namespace zq
