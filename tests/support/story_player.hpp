// A player who plays the shipped story by taps alone, as well or as badly as a test asks.
#pragma once

#include "model/item.hpp"
#include "model/judge/evidence_choice.hpp"
#include "model/judge/puzzle.hpp"
#include "model/question/blanked_question.hpp"
#include "model/survey/choice.hpp"
#include "model/survey/image_match.hpp"
#include "model/survey/number_input.hpp"
#include "support/driver.hpp"

namespace zq {

class GameProgress;
struct Part;
struct PartRecord;

/// The answers of one episode, from its master data.
struct Solutions {
  Solutions(FileLoader& files, const std::string& episodeId);

  ChoiceSets choiceSets;
  NumberInputs numbers;
  ImageMatches matches;
  BlankedQuestions sheets;
  EvidenceChoices evidence;
  Puzzles puzzles;
  Items items;
};

/// Knows every answer and uses no developer's aid. Each kind of move tells whether the screen
/// called for it. A careless player makes every kind of mistake once, quits in the middle of each
/// kind of part, plays the first questioning with its cards, loses the second and walks into a bad
/// end; each such stumble is noted under its name.
class StoryPlayer : public Play {
protected:
  /// Plays on from the part that is opening until the credits have led home.
  void playToTheCredits(const std::string& episodeId);
  /// Gets past whatever greets the player at the title and in the club room.
  void openChapterSelect();
  void expectAllCleared();

  bool isCareless = false;
  /// Quits halfway through a part of each kind and starts again, as a careless player does, but
  /// makes no mistakes.
  bool quitsOnTheWay = false;
  /// The part of each stumble made so far, by the stumble's name.
  std::map<std::string, std::string> stumbles;
  /// The grade of each part that paid one, by part id.
  std::map<std::string, std::string> grades;

private:
  GameProgress& progress();
  const Part& part();
  PartRecord& record();
  bool reads(const std::string& words) const;
  std::string scene();
  /// True the first time that a careless player meets this chance to go wrong.
  bool stumble(const std::string& what);

  bool makeAMove();
  bool quitInTheMiddle();
  bool isHalfway();
  bool findThePart();
  bool goOn();
  bool choose();
  bool investigate();
  bool enterNumber();
  bool arrangePictures();
  bool answerTheRetry();
  bool presentEvidence();
  bool pointAtTheSpot();
  bool takeTheLuckyChance();
  bool askACard();
  bool fillInTheSheet();
  void noteWhatIsShown();

  bool tapAny(std::initializer_list<Finder> finders);
  bool touch(const Finder& finder);
  const DisplayObject* receiverAt(Vec2 point);
  void tapAtContent(Vec2 point);

  std::string episodeId_;
  std::string partId_;
  int moves_ = 0;
  std::optional<Solutions> solutions_;
  /// What was on screen when the move began.
  std::string texts_;
  /// The answer of the choice on screen that the player means to give.
  std::string intended_;
  /// A careless player has missed the spot and lets the clock run out.
  bool isWaitingOutTheClock_ = false;
};

}  // namespace zq
