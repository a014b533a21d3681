// The grades of questionings and trials, and what they pay.
#pragma once

#include "core/json.hpp"

namespace zq {

/// What one grade pays for one attempt.
struct GradeReward {
  bool isNoReward() const {
    return money == 0 && fukubikiken == 0 && lifeTicket == 0 && !secretCostumeId;
  }

  /// Empty when no grade was reached.
  std::string grade;
  int limitTurns = 0;
  int money = 0;
  int fukubikiken = 0;
  int lifeTicket = 0;
  std::optional<std::string> secretCostumeId;
};

/// One row of a table of grades.
struct ResultBase {
  static ResultBase read(const JsonReader& json);

  const GradeReward& getReward(int tryCount) const { return tryCount == 1 ? first : later; }

  /// Absent on a row that holds for every part.
  std::optional<std::string> partId;
  std::string grade;
  /// The least number of turns, or of mistakes still allowed, that earns the grade.
  int limitTurns = 0;
  GradeReward first;
  GradeReward later;
};

/// What each row pays for that attempt.
std::vector<GradeReward> getGradeRewards(const std::vector<ResultBase>& rows, int tryCount);

/// The reward of the first row that `turnsLeft` earns. Without one it warns and pays nothing.
GradeReward findGradeReward(const std::vector<ResultBase>& rows, int turnsLeft, int tryCount);

}  // namespace zq
