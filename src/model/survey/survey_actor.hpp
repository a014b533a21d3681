// Plays an investigation part, without a screen.
#pragma once

#include "core/signal.hpp"
#include "model/continuations.hpp"
#include "model/item.hpp"
#include "model/kizuna_event.hpp"
#include "model/line.hpp"
#include "model/part_start.hpp"
#include "model/survey/choice.hpp"
#include "model/survey/hint.hpp"
#include "model/survey/image_match.hpp"
#include "model/survey/number_input.hpp"
#include "model/survey/survey.hpp"

namespace zq {

class GameProgress;
class PlayerState;
struct Character;

/// Bond points that an object brought one of its characters, through the character's running bond
/// event, and the rewards of the levels that they reached.
struct BondPointChange {
  const Character& chara;
  int addPoint;
  BondGifts rewards;
};

/// Holds the current step, runs a tapped object's gimmick as a chain of events that the screen
/// answers, and saves the step, the evidence and the opened hints. One actor serves every screen
/// of a visit.
class SurveyActor {
public:
  /// Starts at the saved step, or at the first, and saves it. Throws when the part has no data.
  SurveyActor(PlayerState& player, const PartStart& start);

  const std::string& getPartId() const { return survey_.partId; }
  int getProgressId() const { return progress_.progressId; }
  const Progress& progress() const { return progress_; }
  const Rooms& rooms() const { return rooms_; }
  const FixedGimmickList& fixedGimmickList() const { return fixedGimmickList_; }
  const FixedGimmick* getUpdateFixGimmick() const;
  /// Where a step that does without the map is played; null for any other step.
  const Room* getFirstRoom() const;

  /// Runs one of the part's gimmicks from its start.
  void observerGimmick(const FixedGimmick& gimmick);
  /// Goes to that step, or to the next. A step that the part lacks changes nothing.
  void updateSurvey(std::optional<int> progressId = std::nullopt);

  /// The evidence collected in this part, in the catalogue's order.
  std::vector<Item> getItems() const;

  std::vector<const Hint*> getHints() const;
  /// The hints of a step open from the top down.
  bool canOpenHint(std::string_view hintId) const;
  bool isHintOpened(std::string_view hintId) const;
  void openHint(const std::string& hintId);

  /// The line is null when it is missing.
  Signal<const Line*, Callback<>> lineStarted;
  Signal<const ChoiceSet&, Callback<const Choice&>> choiceAsked;
  /// The answer is nothing when what was entered is not a number.
  Signal<const NumberInput&, Callback<std::optional<double>>> numberAsked;
  /// The answer is the image names by slot.
  Signal<const ImageMatch&, Callback<const std::vector<std::string>&>> imageMatchAsked;
  /// Once for each piece of evidence that is new; the continuation collects it.
  Signal<const Item&, Callback<>> itemFound;
  /// Only when some character's points were accepted; its rewards have been granted.
  Signal<const std::vector<BondPointChange>&, Callback<>> bondPointsAdded;
  /// The step has already advanced.
  Signal<Callback<>> surveyUpdated;
  Signal<const Room&> nextRoomEntered;
  Signal<> backToMapRequested;
  Signal<> badEndReached;
  Signal<> partFinished;

private:
  /// One stage of a gimmick, which calls its last argument to go on with the next.
  using Stage = void (SurveyActor::*)(const FixedGimmick&, const Callback<>&);

  void runStage(const FixedGimmick& gimmick, size_t index);
  void playLine(const FixedGimmick& gimmick, const Callback<>& goOn);
  void askChoice(const FixedGimmick& gimmick, const Callback<>& goOn);
  void askNumber(const FixedGimmick& gimmick, const Callback<>& goOn);
  void askImageMatch(const FixedGimmick& gimmick, const Callback<>& goOn);
  void collectItems(const FixedGimmick& gimmick, const Callback<>& goOn);
  void noteFriendPoint(const FixedGimmick& gimmick, const Callback<>& goOn);
  void advance(const FixedGimmick& gimmick, const Callback<>& goOn);
  void goBackToMap(const FixedGimmick& gimmick, const Callback<>& goOn);

  void showLine(const std::string& lineId, const Callback<>& goOn);
  void showChoice(const ChoiceSet& choiceSet, const Callback<>& goOn);
  void collectFrom(const std::vector<std::string>& itemIds, size_t index, const Callback<>& goOn);
  /// One character after the other, each in its own bond event.
  void addBondPoints(int points, std::vector<std::string> charaIds,
                     std::vector<BondPointChange> changes, const Callback<>& goOn);
  /// A right answer goes on after its line; a wrong one ends the gimmick.
  template <class Puzzle>
  void judge(const Puzzle& puzzle, bool isRight, const Callback<>& goOn) {
    showLine(isRight ? puzzle.successLineId : puzzle.failureLineId, isRight ? goOn : Callback<>());
  }
  void enterStep(const Progress& step);

  PlayerState& player_;
  GameProgress& gameProgress_;
  const Lines& lines_;
  const ChoiceSets choices_;
  const Items items_;
  const NumberInputs numberInputs_;
  const ImageMatches imageMatches_;
  const Maps maps_;
  Rooms rooms_;
  SurveyObjects surveyObjects_;
  FixedGimmickList fixedGimmickList_;
  Survey survey_;
  HintsOfPart hintsOfPart_;
  Progress progress_;
  Continuations next_;
};

}  // namespace zq
