// The statement with blanks that decides a questioning.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct BlankAndChoices {
  /// A candidate for the blank. The file lists the correct one first.
  struct Choice {
    std::string text;
    /// A frame of the character icon atlas.
    std::optional<std::string> image;
    bool isCorrect = false;
  };

  /// The row's text, with "___" where the answer goes.
  std::string blank;
  std::vector<Choice> choices;
};

struct BlankedQuestion {
  static constexpr int DEFAULT_TURNS = 30;

  static BlankedQuestion read(const JsonReader& json);

  /// The whole statement, a row a line, with each row's blanks numbered: "①___".
  std::string getBlankedText() const;
  std::vector<std::vector<BlankAndChoices::Choice>> getChoices() const;

  std::string partId;
  std::string question;
  /// Who is exposed at the end, and in which clothes.
  std::string charaId;
  std::string skinCombinationId;
  int turnNum = DEFAULT_TURNS;
  std::vector<BlankAndChoices> blankAndChoices;
};

struct BlankedQuestions : Catalogue<BlankedQuestions, BlankedQuestion> {
  using Catalogue::Catalogue;

  const BlankedQuestion* findByPartId(std::string_view id) const {
    return findBy(data, &BlankedQuestion::partId, id);
  }
};

}  // namespace zq
