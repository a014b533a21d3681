// Grading a questioning.
#pragma once

#include "model/catalogue.hpp"
#include "model/grade.hpp"

namespace zq {

struct QuestionResult {
  bool isSucceeded = false;
  /// Empty for a failure, and when the table has no grade for the turns left.
  std::string grade;
  GradeReward reward;
};

struct ResultMaker {
  QuestionResult make(int turnLeft, int tryCount) const;
  QuestionResult makeFailure() const { return {}; }

  /// The rows of one part, the most demanding first.
  std::vector<ResultBase> resultBases;
};

struct ResultBases : Catalogue<ResultBases, ResultBase> {
  using Catalogue::Catalogue;

  /// The part's own rows and the shared ones, the most demanding first.
  std::vector<ResultBase> findByPartId(std::string_view partId) const;
  ResultMaker getResultMaker(std::string_view partId) const { return {findByPartId(partId)}; }
};

}  // namespace zq
