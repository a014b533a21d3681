// The questions that stories, investigations and trials ask.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Choice {
  /// The set that lists it, so that a wrong answer can ask again.
  std::string choiceSetId;
  std::string text;
  std::string reactionLineId;
  bool isCorrect = false;
  bool isBadEnd = false;
  std::optional<std::string> nextPartId;
  double friendPoint = 0;
  std::vector<std::string> targetCharaIds;
  /// A frame of the character icon atlas.
  std::optional<std::string> charaIcon;
};

struct ChoiceSet {
  static ChoiceSet read(const JsonReader& json);

  /// Whether any answer moves a bond.
  bool isAddPoint() const;

  std::string choiceId;
  std::string question;
  /// Only a trial keeps time.
  std::optional<int> limitSeconds;
  std::string timeOverReactionLineId;
  std::vector<Choice> choices;
};

struct ChoiceSets : Catalogue<ChoiceSets, ChoiceSet> {
  using Catalogue::Catalogue;

  const ChoiceSet* findByChoiceId(std::string_view id) const {
    return findBy(data, &ChoiceSet::choiceId, id);
  }
};

}  // namespace zq
