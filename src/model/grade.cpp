/*
 * Turns the rows of a grade table into rewards and picks the one that an attempt has earned. Each
 * row carries two rewards, and a tryCount of 1 selects the first.
 */
#include "model/grade.hpp"

#include "core/lists.hpp"
#include "core/log.hpp"

namespace zq {

ResultBase ResultBase::read(const JsonReader& json) {
  const std::string grade = json["grade"].text();
  const int limitTurns = json["limitTurns"].integer(0);
  // The suffix selects the keys: "" reads "money" and "2" reads "money2".
  const auto readReward = [&](const std::string& suffix) {
    return GradeReward{.grade = grade,
                       .limitTurns = limitTurns,
                       .money = json["money" + suffix].integer(0),
                       .fukubikiken = json["fukubikiken" + suffix].integer(0),
                       .lifeTicket = json["lifeTicket" + suffix].integer(0)};
  };
  ResultBase row{json["partId"].maybeText(), grade, limitTurns, readReward(""), readReward("2")};
  // Only the first attempt's reward gets the costume, so later attempts do not pay it.
  row.first.secretCostumeId = json["secretCostumeId"].maybeText();
  return row;
}

std::vector<GradeReward> getGradeRewards(const std::vector<ResultBase>& rows, int tryCount) {
  std::vector<GradeReward> rewards;
  for (const ResultBase& row : rows) {
    rewards.push_back(row.getReward(tryCount));
  }
  return rewards;
}

GradeReward findGradeReward(const std::vector<ResultBase>& rows, int turnsLeft, int tryCount) {
  // The first match wins, so rows must run from the highest limit down. With limits 5, 3, 0 and 4
  // turns left, the row with 3 is taken.
  const ResultBase* earned =
      findIf(rows, [&](const ResultBase& row) { return row.limitTurns <= turnsLeft; });
  if (!earned) {
    log::warn("該当する成績がありません", turnsLeft);
    return {};
  }
  return earned->getReward(tryCount);
}

}  // namespace zq
