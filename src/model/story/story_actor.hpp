// Plays the script of a story part, without a screen.
#pragma once

#include "core/signal.hpp"
#include "model/continuations.hpp"
#include "model/item.hpp"
#include "model/line.hpp"
#include "model/part_start.hpp"
#include "model/story/story.hpp"
#include "model/survey/choice.hpp"

namespace zq {

class GameProgress;
class PlayerState;

/// Announces each step and waits for the continuation that the event carries. It keeps the section
/// to resume at in the part's record, and marks the part cleared at its end.
class StoryActor {
public:
  /// Places the actor and saves that place. Null, with a warning, when the part has no story.
  static std::unique_ptr<StoryActor> open(PlayerState& player, const PartStart& start);

  /// Plays the current content. The owner connects to the events, then calls it once.
  void readContent();

  /// Null, with a warning, when the content names no line.
  const Line* getCurrentLine() const;
  std::vector<Item> getItems() const;

  Signal<Callback<>> adRequested;
  Signal<const Story::Content&, Callback<>> contentStarted;
  Signal<const ChoiceSet&, Callback<const Choice&>> choiceAsked;
  /// The line that answers a choice; null when it is missing.
  Signal<const Line*, Callback<>> reactionStarted;
  Signal<> badEndReached;
  Signal<> partFinished;

private:
  StoryActor(PlayerState& player, const PartStart& start, Story story);

  void playLine();
  void gotoNextContent();
  void enterSection(const Story::Section& section);
  void showChoice(const std::string& choiceSetId);
  void selectChoice(const Choice& choice);
  void finish();

  const Story story_;
  const Lines& lines_;
  const ChoiceSets choiceSets_;
  const Items items_;
  GameProgress& gameProgress_;
  const Story::Section* currentSection_ = nullptr;
  const Story::Content* currentContent_ = nullptr;
  Continuations next_;
};

}  // namespace zq
