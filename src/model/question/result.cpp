#include "model/question/result.hpp"

namespace zq {

QuestionResult ResultMaker::make(int turnLeft, int tryCount) const {
  const GradeReward reward = findGradeReward(resultBases, turnLeft, tryCount);
  return {.isSucceeded = true, .grade = reward.grade, .reward = reward};
}

std::vector<ResultBase> ResultBases::findByPartId(std::string_view partId) const {
  std::vector<ResultBase> rows;
  for (ResultBase row : data) {
    if (!row.partId || row.partId == partId) {
      // Unlike a trial, a questioning pays lottery tickets on the first attempt only.
      row.later.fukubikiken = 0;
      rows.push_back(std::move(row));
    }
  }
  std::ranges::stable_sort(rows, std::greater(), &ResultBase::limitTurns);
  return rows;
}

}  // namespace zq
