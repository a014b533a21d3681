/*
 * Reads a question with its possible answers, and tells whether answering it can change friend
 * points.
 */
#include "model/survey/choice.hpp"

namespace zq {

ChoiceSet ChoiceSet::read(const JsonReader& json) {
  // Read ahead of the choices because each one keeps a copy of it. StoryActor uses that copy to
  // ask the same set again after a wrong answer.
  const std::string id = json["choiceId"].text();
  const auto readChoice = [&](const JsonReader& choice) {
    return Choice{.choiceSetId = id,
                  .text = choice["text"].text(""),
                  .reactionLineId = choice["reactionLineId"].text(""),
                  .isCorrect = choice["isCorrect"].flag(),
                  .isBadEnd = choice["isBadEnd"].flag(),
                  .nextPartId = choice["nextPartId"].maybeText(),
                  .friendPoint = choice["friendPoint"].number(0),
                  .targetCharaIds = choice["targetCharaIds"].texts(),
                  .charaIcon = choice["charaIcon"].maybeText()};
  };
  return {.choiceId = id,
          .question = json["question"].text(""),
          .limitSeconds = json["limitSeconds"].maybeInteger(),
          .timeOverReactionLineId = json["timeOverReactionLineId"].text(""),
          .choices = json["choices"].list(readChoice)};
}

bool ChoiceSet::isAddPoint() const {
  // Negative points count too: choices worth 0, 0 and -1 give true, while a set without choices
  // gives false.
  return std::ranges::any_of(choices, [](const Choice& choice) { return choice.friendPoint != 0; });
}

}  // namespace zq
