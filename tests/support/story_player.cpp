#include "support/story_player.hpp"

#include <fmt/ranges.h>

#include "model/chapter.hpp"
#include "model/game_progress.hpp"
#include "model/question/question_actor.hpp"
#include "model/survey/survey_actor.hpp"
#include "platform/widget/text_field.hpp"
#include "util/device.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

/// Clear of every button and answer.
constexpr Vec2 ANYWHERE{530, 0};
/// A trial keeps nothing to show how far it has come.
constexpr int QUIT_IN_A_TRIAL_AT_MOVE = 6;
/// A careless player asks cards of the first questioning until the turns fall to the first number,
/// or to the second while the lucky chance and a critical card have not yet come.
constexpr int TURNS_KEPT_FOR_ANSWERING = 18;
constexpr int LAST_TURNS_TO_ASK = 10;

Finder picture(const std::string& file) {
  return frame(Path(file).stem());
}

Finder textField() {
  return {"a text field", [](const DisplayObject& object) {
            return dynamic_cast<const TextField*>(&object) ? 1 : 0;
          }};
}

/// Where a part resumes, and with what.
std::string placeIn(const PartRecord& saved) {
  const auto questions = [](const std::vector<Card>& cards) {
    std::string joined;
    for (const Card& card : cards) {
      joined += card.question + ",";
    }
    return joined;
  };
  std::string place =
      fmt::format("section {}, step {}, evidence {}", saved.currentSectionId.value_or("-"),
                  saved.progressId.value_or(0), fmt::join(saved.ownItems, ","));
  if (const auto& question = saved.question) {
    place += fmt::format(", turns {}, level {}, hand {}, asked {}, deck {}", question->turnLeft,
                         question->level, questions(question->cardsInHand),
                         questions(question->cardsUsed), questions(question->cardsInDeck));
  }
  return place;
}

/// The first scene of a part of this type.
std::string sceneOf(const std::string& partType) {
  const std::pair<const char*, const char*> SCENES[] = {{Part::TYPE_STORY, "scene.story"},
                                                        {Part::TYPE_SURVEY, "scene.survey"},
                                                        {Part::TYPE_QUESTION, "scene.question"},
                                                        {Part::TYPE_JUDGE, "scene.judge"}};
  return findIf(SCENES, [&](const auto& each) { return each.first == partType; })->second;
}

}  // namespace

Solutions::Solutions(FileLoader& files, const std::string& episodeId)
    : choiceSets(ChoiceSets::load(files, episodeFile(episodeId, "choices"))),
      numbers(NumberInputs::load(files, episodeFile(episodeId, "number_inputs"))),
      matches(ImageMatches::load(files, episodeFile(episodeId, "image_match"))),
      sheets(BlankedQuestions::load(files, episodeFile(episodeId, "blanked_questions"))),
      evidence(EvidenceChoices::load(files, episodeFile(episodeId, "evidence_choices"))),
      puzzles(Puzzles::load(files, episodeFile(episodeId, "puzzles"))),
      items(Items::load(files, episodeFile(episodeId, "items"))) {}

void StoryPlayer::playToTheCredits(const std::string& episodeId) {
  episodeId_ = episodeId;
  solutions_.emplace(game().files, episodeId);
  for (moves_ = 0; scene() != "scene.home"; ++moves_) {
    const std::string playing = progress().lastPlayedPartId().value_or("");
    if (std::exchange(partId_, playing) != playing) {
      moves_ = 0;
    }
    texts_ = screenTexts();
    require(moves_ < 1000, fmt::format("stuck in {} of {}: {}", scene(), partId_, texts_));
    try {
      if (!game().scenes.isChanging() && !makeAMove()) {
        tapAt(ANYWHERE.x, ANYWHERE.y);
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("in {} of {}: {}", scene(), partId_, error.what()));
    }
    wait(400ms);
  }
}

void StoryPlayer::openChapterSelect() {
  const Finder story = frame("btn_main_story_icon");
  for (int moves = 0; wait(2s), !tapAny({story}); ++moves) {
    require(moves < 30, "no way to the story: " + screenTexts());
    if (!tapAny({text("しない"), text("閉じる"), frame("btn_close"), text("次へ")})) {
      tapAt(0, 0);
    }
  }
  waitForScene("scene.chapter_select");
}

void StoryPlayer::expectAllCleared() {
  for (const Part* each : player().chapters(episodeId_).getParts()) {
    // A developer's part is not in a player's part list.
    EXPECT_TRUE(each->isDebug || progress().isClearedPart(*each)) << each->partId;
  }
}

GameProgress& StoryPlayer::progress() {
  return player().gameProgress(episodeId_);
}

const Part& StoryPlayer::part() {
  return *player().chapters(episodeId_).getPartByPartId(partId_);
}

PartRecord& StoryPlayer::record() {
  return progress().getPartData(partId_);
}

bool StoryPlayer::reads(const std::string& words) const {
  return texts_.find("[" + words + "]") != texts_.npos;
}

std::string StoryPlayer::scene() {
  const SceneManager& scenes = game().scenes;
  return scenes.overlayId().empty() ? scenes.currentId() : scenes.overlayId();
}

bool StoryPlayer::stumble(const std::string& what) {
  return isCareless && stumbles.emplace(what, partId_).second;
}

bool StoryPlayer::makeAMove() {
  const std::string id = scene();
  if (quitInTheMiddle()) {
    return true;
  }
  if (id == "scene.chapter_select") {
    return goOn() || findThePart();
  }
  if (id == "scene.survey_map" || id == "scene.survey_room") {
    return enterNumber() || arrangePictures() || choose() || goOn() || investigate();
  }
  if (id == "scene.judge") {
    noteWhatIsShown();
    return answerTheRetry() || presentEvidence() || pointAtTheSpot() || choose() || goOn();
  }
  if (id == "scene.question") {
    noteWhatIsShown();
    return takeTheLuckyChance() || goOn() || askACard() || fillInTheSheet();
  }
  if (reads("BAD END") && stumbles.emplace("a bad end", partId_).second) {
    EXPECT_TRUE(progress().hasSaveData(part())) << "a bad end keeps the place of " << partId_;
  }
  return choose() || goOn() || tapAny({frame("card_back"), frame("next_day_ja")});
}

/// Quits the game and starts it again on the same save, once in each kind of part, and finds the
/// way back to the part through the list.
bool StoryPlayer::quitInTheMiddle() {
  const std::string kind = sceneOf(part().type);
  if (!isCareless || !scene().starts_with(kind) || !isHalfway() ||
      !stumble("a quit in the " + kind)) {
    return false;
  }
  const std::string saved = placeIn(record());
  startAt("scene.home");
  EXPECT_EQ(placeIn(record()), saved) << "the save of " << partId_ << " after a quit";
  // A trial keeps nothing, and starts again from its beginning.
  EXPECT_EQ(progress().hasSaveData(part()), part().type != Part::TYPE_JUDGE) << partId_;
  openChapterSelect();
  return true;
}

/// Past the first section, step or card, where the save has something to keep.
bool StoryPlayer::isHalfway() {
  const PartRecord& saved = record();
  const std::string& type = part().type;
  if (type == Part::TYPE_STORY) {
    return saved.currentSectionId.value_or("1") != "1";
  }
  if (type == Part::TYPE_SURVEY) {
    return saved.progressId.value_or(1) > 1;
  }
  if (type == Part::TYPE_QUESTION) {
    return saved.question && !saved.question->cardsUsed.empty();
  }
  return moves_ == QUIT_IN_A_TRIAL_AT_MOVE;
}

bool StoryPlayer::findThePart() {
  const Chapter& chapter = *player().chapters(episodeId_).findChapterByPart(part());
  return tapAny({text(part().title), frame(chapter.thumbnail)});
}

bool StoryPlayer::goOn() {
  require(!reads(ui().tr("ライフが足りません")), "out of lives before " + partId_);
  for (const char* label : {"OK!", "消費して進む", "続きから", "CMを見る", "閉じる", "OK"}) {
    if (reads(label) && tapAny({text(label)})) {
      return true;
    }
  }
  return tapAny({frame("btn_close")});
}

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

bool StoryPlayer::tapAny(std::initializer_list<Finder> finders) {
  const auto found = std::ranges::find_if(finders, [this](auto& each) { return canTap(each); });
  if (found != finders.end()) {
    tap(*found);
  }
  return found != finders.end();
}

/// Taps a picture wherever a finger can reach it: its centre may be clear or covered.
bool StoryPlayer::touch(const Finder& finder) {
  constexpr double FINGER = 20;
  for (const DisplayObject* object : findAll(finder)) {
    const Box box = object->contentBounds();
    for (double y = box.y + FINGER; y < box.bottom(); y += FINGER) {
      for (double x = box.x + FINGER; x < box.right(); x += FINGER) {
        if (receiverAt({x, y}) == object) {
          tapAtContent({x, y});
          return true;
        }
      }
    }
  }
  return false;
}

const DisplayObject* StoryPlayer::receiverAt(Vec2 point) {
  std::vector<DisplayObject*> hits;
  if (device().stage.visibleArea().contains(point)) {
    device().stage.root().collectHits(point, hits);
  }
  for (const DisplayObject* hit : hits) {
    for (; hit; hit = hit->parent()) {
      if (hit->touchListener || hit->tapListener) {
        return hit;
      }
    }
  }
  return nullptr;
}

void StoryPlayer::tapAtContent(Vec2 point) {
  tapAt(point.x - CONTENT_CENTER.x, point.y - CONTENT_CENTER.y);
}

}  // namespace zq
