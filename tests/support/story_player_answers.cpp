// How the story player answers what each kind of part asks: choices, locks, evidence, spots and
// the questioning's cards and sheet.
#include <fmt/format.h>

#include "model/game_progress.hpp"
#include "model/question/question_actor.hpp"
#include "model/survey/survey_actor.hpp"
#include "support/story_player.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

/// A careless player asks cards of the first questioning until the turns fall to the first number,
/// or to the second while the lucky chance and a critical card have not yet come.
constexpr int TURNS_KEPT_FOR_ANSWERING = 18;
constexpr int LAST_TURNS_TO_ASK = 10;

Finder picture(const std::string& file) {
  return frame(Path(file).stem());
}

}  // namespace

/// Answers the choice on screen. What a careless player means to answer holds while the choice
/// stays, since its buttons wait a moment before they take a tap.
bool StoryPlayer::choose() {
  const ChoiceSet* set = findIf(solutions_->choiceSets.data,
                                [this](const ChoiceSet& each) { return reads(each.question); });
  if (!set) {
    intended_.clear();
    return false;
  }
  const auto offers = [this](const Choice* choice) { return choice && reads(choice->text); };
  const Choice* taken = findIf(set->choices, &Choice::isCorrect);
  const Choice* fatal = findIf(set->choices, &Choice::isBadEnd);
  const Choice* wrong = findIf(
      set->choices, [](const Choice& choice) { return !choice.isCorrect && !choice.isBadEnd; });
  if (!intended_.empty()) {
    taken = findBy(set->choices, &Choice::text, intended_);
  } else if (offers(fatal) && stumble("a bad-end choice")) {
    taken = fatal;
  } else if (offers(wrong) && scene() != "scene.judge" &&
             stumble("a wrong choice in the " + scene())) {
    // A trial counts a wrong answer as a mistake; its own mistakes are made elsewhere.
    taken = wrong;
  }
  if (!offers(taken)) {
    return false;
  }
  intended_ = taken->text;
  return tapAny({text(taken->text)});
}

/// Takes one step towards the object that moves the investigation on.
bool StoryPlayer::investigate() {
  if (!canTap(frame("btn_hint_ja"))) {
    return false;
  }
  const SurveyActor survey(player(), {episodeId_, partId_});
  const SurveyObject& key = *survey.getUpdateFixGimmick()->surveyObject;
  const Rooms& rooms = survey.rooms();
  const Room* room = rooms.findByRoomId(key.roomId);
  if (scene() == "scene.survey_map") {
    while (room->prevRoomId) {
      room = rooms.findByRoomId(*room->prevRoomId);
    }
    const BaseRoom& place = *findBy(rooms.baseRooms, &BaseRoom::baseRoomId, *room->baseRoomId);
    return touch(picture(place.roomIcon)) || tapAny({frame(fmt::format("{}f_ja", place.floor))});
  }
  if (reads(room->name)) {
    return touch(picture(key.image));
  }
  for (const FixedGimmick* door : survey.fixedGimmickList().findGimmicks(survey.getProgressId())) {
    if (door->nextRoomId == key.roomId && touch(picture(door->surveyObject->image))) {
      return true;
    }
  }
  return tapAny({frame("btn_back")});
}

bool StoryPlayer::enterNumber() {
  for (const NumberInput& lock : solutions_->numbers.data) {
    if (reads(lock.description) && canTap(text("OK"))) {
      tap(textField());
      type(fmt::format("{}", lock.answer + (stumble("a wrong number") ? 1 : 0)));
      return tapAny({text("OK")});
    }
  }
  return false;
}

/// Turns the first dial that is wrong, or confirms. A careless player confirms too soon.
bool StoryPlayer::arrangePictures() {
  for (const ImageMatch& lock : solutions_->matches.data) {
    if (!reads(lock.description) || !canTap(text("OK"))) {
      continue;
    }
    for (size_t slot = 0; slot < lock.images.size(); ++slot) {
      const Box dial = waitFor(frame("3x3_selecting_frame_red").nth(slot)).contentBounds();
      if (std::ranges::none_of(findAll(picture(lock.images[slot])), [&](DisplayObject* shown) {
            return dial.contains(shown->contentBounds().center());
          })) {
        if (!stumble("a wrong order")) {
          tapAtContent(dial.center());
        }
        return stumbles.contains("a wrong order") && tapAny({text("OK")});
      }
    }
    return tapAny({text("OK")});
  }
  return false;
}

/// The first mistake of a trial is retried after a video; the next one is counted.
bool StoryPlayer::answerTheRetry() {
  if (!reads("失敗しました。リトライしますか？")) {
    return false;
  }
  isWaitingOutTheClock_ = false;
  return tapAny({text(stumble("a retried mistake") || !isCareless ? "はい" : "いいえ")});
}

bool StoryPlayer::presentEvidence() {
  for (const EvidenceChoice& question : solutions_->evidence.data) {
    if (!reads("Q. " + question.question)) {
      continue;
    }
    const Item* other = findIf(solutions_->items.data, [&](const Item& item) {
      return item.itemId != question.itemId && canTap(frame(item.itemId));
    });
    tap(frame(other && stumble("a wrong evidence") ? other->itemId : question.itemId));
    tap(text("突きつける"));
    return true;
  }
  return false;
}

bool StoryPlayer::pointAtTheSpot() {
  return std::ranges::any_of(solutions_->puzzles.data, [this](const Puzzle& puzzle) {
    if (!reads(puzzle.question)) {
      return false;
    }
    if (isWaitingOutTheClock_) {
      return true;
    }
    if (isCareless && !stumbles.contains("a wrong spot") && touch(picture(puzzle.incorrectImage))) {
      stumbles.emplace("a wrong spot", partId_);
      isWaitingOutTheClock_ = true;
      return true;
    }
    return touch(picture(puzzle.correctImage));
  });
}

bool StoryPlayer::takeTheLuckyChance() {
  for (const char* key : {"CMを見ずにカードを使う", "CMを見ずにカードを引く"}) {
    if (const std::string offer = ui().tr(key); reads(offer)) {
      stumbles.emplace("a lucky chance", partId_);
      return tapAny({text(offer)});
    }
  }
  return false;
}

/// A careless player asks the cards of the first questioning until both chances have come.
bool StoryPlayer::askACard() {
  const std::optional<QuestionSave>& save = record().question;
  const bool hasSeenTheChances =
      stumbles.contains("a lucky chance") && stumbles.contains("a critical card");
  if (!isCareless || !save || save->isAnswerStarted || stumbles.contains("a wrong blank") ||
      save->turnLeft <= (hasSeenTheChances ? TURNS_KEPT_FOR_ANSWERING : LAST_TURNS_TO_ASK)) {
    return false;
  }
  if (ui().modal.isOpen()) {
    return tapAny({text("カードを使う"), text("カードを引く")});
  }
  if (reads("質問する！")) {
    return tapAny({text("質問する！")});
  }
  if (save->cardsInHand.empty()) {
    return tapAny({frame("btn_draw_card")});
  }
  return tapAny({frame("questioncard").nth(0)});
}

/// A careless player gets the last blank wrong once, and gets it wrong in the first attempt at
/// the second questioning until the turns are gone.
bool StoryPlayer::fillInTheSheet() {
  if (!tapAny({frame("answer_check_ja")})) {
    return false;
  }
  tap(frame("answer_ja"));
  tap(text("今すぐ答える"));
  constexpr const char* BLANKS[] = {"①", "②", "③", "④"};
  const auto candidates = solutions_->sheets.findByPartId(partId_)->getChoices();
  const bool loses = isCareless && stumbles.contains("a wrong blank") &&
                     stumbles.at("a wrong blank") != partId_ &&
                     !stumbles.contains("a lost questioning") && record().tryCount == 1;
  const bool errs = loses || stumble("a wrong blank");
  for (size_t blank = 0; blank < candidates.size(); ++blank) {
    tap(text(BLANKS[blank]));
    const bool isLast = blank + 1 == candidates.size();
    tap(text(findIf(candidates[blank], [&](const BlankAndChoices::Choice& choice) {
               return choice.isCorrect != (errs && isLast);
             })->text));
  }
  if (loses && record().question->turnLeft <= -QuestionActor::PENALTY) {
    stumbles.emplace("a lost questioning", partId_);
  }
  tap(frame("answer_confirm_ja"));
  return true;
}

void StoryPlayer::noteWhatIsShown() {
  if (reads(ui().tr("レベルアップbyカード"))) {
    stumbles.emplace("a critical card", partId_);
  }
  for (const char* grade : {"S", "A", "B", "C"}) {
    if (reads(fmt::format("〜{}ランク報酬〜", grade))) {
      grades[partId_] = grade;
    }
  }
}

}  // namespace zq
