/*
 * Runs a trial as a chain of signals, each carrying a callback with which the listener lets the
 * trial go on. A section shows its line, then its gimmick; the answer passes through prove and
 * react and ends in nextSection or mistake. sectionIndex_ and mistakeNumber_ hold the position,
 * while tryCount_ is set when the trial is opened and selects the rewards. After the last section
 * the win is stored and paid before the listeners hear of the reward.
 */
#include "model/judge/judge_actor.hpp"

#include "core/log.hpp"
#include "model/game_progress.hpp"
#include "model/graded_clear.hpp"
#include "model/player_state.hpp"

namespace zq {

std::unique_ptr<JudgeActor> JudgeActor::open(PlayerState& player, const PartStart& start) {
  const auto judges = Judges::load(player.services.files, start.file("judges"));
  const Judge* judge = judges.findByPartId(start.partId);
  // Checked before the actor is built, so a trial that cannot be played uses up no try. The rest
  // of the class relies on there being at least one section.
  if (!judge || judge->sections.empty()) {
    log::warn("裁判が見つかりません", start.partId);
    return nullptr;
  }
  // The judge belongs to the local catalogue, which ends with this function; the actor works on
  // its own copy.
  return std::unique_ptr<JudgeActor>(new JudgeActor(player, start, *judge));
}

JudgeActor::JudgeActor(PlayerState& player, const PartStart& start, const Judge& judge)
    : player_(player),
      start_(start),
      judge_(judge),
      lines_(player.lines(start.episodeId)),
      items_(Items::load(player.services.files, start.file("items"))),
      choiceSets_(ChoiceSets::load(player.services.files, start.file("choices"))),
      evidenceChoices_(
          EvidenceChoices::load(player.services.files, start.file("evidence_choices"))),
      puzzles_(Puzzles::load(player.services.files, start.file("puzzles"))),
      costumes_(Costumes::load(player.services.files)) {
  // Done before the rewards are used, so getRewards lists the same rewards that nextSection pays.
  dropUnknownCostumes(judge_.rewards, costumes_);
  GameProgress& progress = player.gameProgress(start.episodeId);
  PartRecord& record = progress.getPartData(start.partId);
  // The first opening finds no count and gets 1, which selects the first rewards; the next gets 2
  // and the later ones. It is saved at once, so a trial that is abandoned still counts as a try.
  tryCount_ = record.tryCount.value_or(0) + 1;
  record.tryCount = tryCount_;
  progress.save();
}

std::vector<Item> JudgeActor::getItems() const {
  return items_.findInOrder(judge_.itemIds);
}

std::vector<GradeReward> JudgeActor::getRewards() const {
  return getGradeRewards(judge_.rewards, tryCount_);
}

void JudgeActor::start() {
  showLine(getCurrentSection().lineId, [this] { showGimmick(); });
}

// tryCount_ is kept, so starting over after a bad end belongs to the same try.
void JudgeActor::retire() {
  sectionIndex_ = 0;
  mistakeNumber_ = 0;
}

void JudgeActor::showLine(const std::string& lineId, const Callback<>& goOn) {
  const Callback<> onComplete = next_.make(goOn);
  if (const Line* line = lines_.findByLineId(lineId)) {
    lineStarted.emit(*line, onComplete);
  } else {
    // A missing line is skipped and the trial goes on at once. The logged section number counts
    // from 1.
    log::warn("lineが存在しません", lineId, sectionIndex_ + 1);
    onComplete();
  }
}

void JudgeActor::showGimmick() {
  const Judge::Section& section = getCurrentSection();
  // Takes the result of a lookup, the id for the log and the method that shows the gimmick. A
  // gimmick that is not found is passed over without a mistake.
  const auto ask = [this](const auto* gimmick, const std::string& id, auto show) {
    if (gimmick) {
      (this->*show)(*gimmick);
    } else {
      log::warn("裁判のギミックが存在しません", id);
      nextSection();
    }
  };
  if (const auto& id = section.evidenceChoiceId) {
    ask(evidenceChoices_.findById(*id), *id, &JudgeActor::showEvidenceChoice);
  } else if (const auto& id = section.choicesId) {
    ask(choiceSets_.findByChoiceId(*id), *id, &JudgeActor::showChoice);
  } else if (const auto& id = section.puzzleId) {
    ask(puzzles_.findById(*id), *id, &JudgeActor::showPuzzle);
  } else {
    nextSection();
  }
}

void JudgeActor::showEvidenceChoice(const EvidenceChoice& question) {
  // The question is captured by reference; it lives in evidenceChoices_, a member of this actor.
  const auto present = [this, &question](const std::string& itemId) {
    const bool isRight = itemId == question.itemId;
    prove({.isSuccess = isRight, .item = items_.findByItemId(itemId)},
          isRight ? question.correctReactionLineId : question.incorrectReactionLineId);
  };
  evidenceAsked.emit(question, next_.make<const std::string&>(present));
}

void JudgeActor::showChoice(const ChoiceSet& choiceSet) {
  const auto select = [this](const Choice& choice) {
    prove({.isSuccess = choice.isCorrect, .choice = &choice}, choice.reactionLineId);
  };
  // Running out of time yields no proof, so it bypasses prove and answerJudged. It still goes
  // through react as a failure, with a line of its own.
  const auto timeOver = [this, &choiceSet] {
    timeRanOut.emit(
        next_.make([this, &choiceSet] { react(false, choiceSet.timeOverReactionLineId); }));
  };
  // Choosing and running out of time are two outcomes of one question, so both callbacks come from
  // the same group.
  const auto answers = next_.oneOf();
  choiceAsked.emit({choiceSet, answers.make<const Choice&>(select), answers.make(timeOver)});
}

void JudgeActor::showPuzzle(const Puzzle& puzzle) {
  const auto answer = [this, &puzzle](bool isFound) {
    prove({.isSuccess = isFound, .puzzle = &puzzle},
          isFound ? puzzle.correctReactionLineId : puzzle.incorrectReactionLineId);
  };
  puzzleAsked.emit(puzzle, next_.make<bool>(answer));
}

void JudgeActor::prove(const Proof& proof, const std::string& reactionLineId) {
  // The success flag and the line id are copied into the callback, because the proof is a
  // temporary of the caller and may be gone when the listener answers.
  answerJudged.emit(proof, next_.make([this, isSuccess = proof.isSuccess, reactionLineId] {
    react(isSuccess, reactionLineId);
  }));
}

void JudgeActor::react(bool isSuccess, const std::string& lineId) {
  // The outcome takes effect only after the reaction line has been completed.
  showLine(lineId, [this, isSuccess] { isSuccess ? nextSection() : mistake(); });
}

void JudgeActor::mistake() {
  const auto askAgain = [this] {
    mistakeNumChanged.emit(mistakeNumber_);
    showGimmick();
  };
  const auto answers = next_.oneOf();
  // The higher number is announced but not yet stored. With 1 mistake counted, listeners get 2; a
  // retry sends 1 again and repeats the gimmick, while declining makes countMistake store the 2.
  mistakeNumChanged.emit(mistakeNumber_ + 1);
  mistakeMade.emit({.mistakeNum = mistakeNumber_ + 1,
                    .onRetry = answers.make(askAgain),
                    .onNotRetry = answers.make([this] { countMistake(); })});
}

void JudgeActor::countMistake() {
  ++mistakeNumber_;
  // While turns remain, the same gimmick is asked again without the section's line. Otherwise the
  // bad end line plays, and the callback of badEndReached restarts the trial from the first
  // section.
  if (remainingTurn() > 0) {
    showGimmick();
  } else {
    showLine(judge_.badEndLineId, [this] { badEndReached.emit(next_.make([this] { retry(); })); });
  }
}

void JudgeActor::retry() {
  retire();
  start();
  mistakeNumChanged.emit(0);
}

void JudgeActor::nextSection() {
  // getLastSectionIndex returns the number of sections. With 3 of them, index 1 moves on to 2, and
  // index 2 ends the trial.
  if (sectionIndex_ + 1 < judge_.getLastSectionIndex()) {
    ++sectionIndex_;
    start();
    return;
  }
  // The turns left here are the mistakes still allowed. If no row matches, the reward is empty,
  // but the part is still marked cleared.
  const GradeReward reward = findGradeReward(judge_.rewards, remainingTurn(), tryCount_);
  clearAndPay(player_, start_, reward);
  rewardsReceived.emit(reward, next_.make([this] { finished.emit(); }));
}

}  // namespace zq
