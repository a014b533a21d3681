// The shipped story, played by taps from a new save to the true end.
#include "model/chapter.hpp"
#include "model/game_progress.hpp"
#include "model/judge/evidence_choice.hpp"
#include "model/judge/puzzle.hpp"
#include "model/question/blanked_question.hpp"
#include "model/survey/survey_actor.hpp"
#include "platform/widget/text_field.hpp"
#include "support/driver.hpp"
#include "util/device.hpp"

namespace zq {
namespace {

constexpr const char* EPILOGUE = "after_normal_end";
/// Clear of every button and answer.
constexpr Vec2 ANYWHERE{530, 0};

Finder picture(const std::string& file) {
  return frame(Path(file).stem());
}

Finder textField() {
  return {"a text field", [](const DisplayObject& object) {
            return dynamic_cast<const TextField*>(&object) ? 1 : 0;
          }};
}

/// The right answers of one episode.
struct Solutions {
  Solutions(FileLoader& files, const std::string& episodeId)
      : choiceSets(ChoiceSets::load(files, episodeFile(episodeId, "choices"))),
        numbers(NumberInputs::load(files, episodeFile(episodeId, "number_inputs"))),
        matches(ImageMatches::load(files, episodeFile(episodeId, "image_match"))),
        sheets(BlankedQuestions::load(files, episodeFile(episodeId, "blanked_questions"))),
        evidence(EvidenceChoices::load(files, episodeFile(episodeId, "evidence_choices"))),
        puzzles(Puzzles::load(files, episodeFile(episodeId, "puzzles"))) {}

  ChoiceSets choiceSets;
  NumberInputs numbers;
  ImageMatches matches;
  BlankedQuestions sheets;
  EvidenceChoices evidence;
  Puzzles puzzles;
};

/// A player who knows every answer and has no developer's aid. Each kind of move tells whether the
/// screen called for it.
class WholeGame : public Play {
protected:
  /// Plays on from the part that is opening until the credits have led home.
  void playToTheCredits(const std::string& episodeId) {
    episodeId_ = episodeId;
    solutions_.emplace(game().files, episodeId);
    for (int moves = 0; scene() != "scene.home"; ++moves) {
      const std::string playing = progress().lastPlayedPartId().value_or("");
      if (std::exchange(partId_, playing) != playing) {
        moves = 0;
      }
      texts_ = screenTexts();
      require(moves < 1000, fmt::format("stuck in {} of {}: {}", scene(), partId_, texts_));
      if (!game().scenes.isChanging() && !makeAMove()) {
        tapAt(ANYWHERE.x, ANYWHERE.y);
      }
      wait(400ms);
    }
  }

  /// Gets past whatever greets the player at the title and in the club room.
  void openChapterSelect() {
    const Finder story = frame("btn_main_story_icon");
    for (int moves = 0; wait(2s), !tapAny({story}); ++moves) {
      require(moves < 30, "no way to the story: " + screenTexts());
      if (!tapAny({text("しない"), text("閉じる"), frame("btn_close"), text("次へ")})) {
        tapAt(0, 0);
      }
    }
    waitForScene("scene.chapter_select");
  }

  void expectAllCleared() {
    for (const Part* part : player().chapters(episodeId_).getParts()) {
      EXPECT_TRUE(progress().isClearedPart(*part)) << part->partId;
    }
  }

private:
  GameProgress& progress() { return player().gameProgress(episodeId_); }
  bool reads(const std::string& words) const {
    return texts_.find("[" + words + "]") != texts_.npos;
  }

  std::string scene() {
    const SceneManager& scenes = game().scenes;
    return scenes.overlayId().empty() ? scenes.currentId() : scenes.overlayId();
  }

  bool makeAMove() {
    const std::string id = scene();
    if (id == "scene.survey_map" || id == "scene.survey_room") {
      return enterNumber() || arrangePictures() || choose() || goOn() || investigate();
    }
    if (id == "scene.judge") {
      return presentEvidence() || pointAtTheSpot() || choose() || goOn();
    }
    if (id == "scene.question") {
      return goOn() || fillInTheSheet();
    }
    return choose() || goOn() || tapAny({frame("card_back"), frame("next_day_ja")});
  }

  bool goOn() {
    for (const char* label : {"OK!", "消費して進む", "CMを見る", "閉じる", "OK"}) {
      if (reads(label) && tapAny({text(label)})) {
        return true;
      }
    }
    return tapAny({frame("btn_close")});
  }

  bool choose() {
    return std::ranges::any_of(solutions_->choiceSets.data, [this](const ChoiceSet& set) {
      const std::string& answer = findIf(set.choices, &Choice::isCorrect)->text;
      return reads(set.question) && reads(answer) && tapAny({text(answer)});
    });
  }

  /// Takes one step towards the object that moves the investigation on.
  bool investigate() {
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
    for (const FixedGimmick* door :
         survey.fixedGimmickList().findGimmicks(survey.getProgressId())) {
      if (door->nextRoomId == key.roomId && touch(picture(door->surveyObject->image))) {
        return true;
      }
    }
    return tapAny({frame("btn_back")});
  }

  bool enterNumber() {
    for (const NumberInput& lock : solutions_->numbers.data) {
      if (reads(lock.description) && canTap(text("OK"))) {
        tap(textField());
        type(fmt::format("{}", lock.answer));
        return tapAny({text("OK")});
      }
    }
    return false;
  }

  /// Turns the first dial that is wrong, or confirms.
  bool arrangePictures() {
    for (const ImageMatch& lock : solutions_->matches.data) {
      if (!reads(lock.description) || !canTap(text("OK"))) {
        continue;
      }
      for (size_t slot = 0; slot < lock.images.size(); ++slot) {
        const Box dial = waitFor(frame("3x3_selecting_frame_red").nth(slot)).contentBounds();
        if (std::ranges::none_of(findAll(picture(lock.images[slot])), [&](DisplayObject* shown) {
              return dial.contains(shown->contentBounds().center());
            })) {
          tapAtContent(dial.center());
          return true;
        }
      }
      return tapAny({text("OK")});
    }
    return false;
  }

  bool fillInTheSheet() {
    if (!tapAny({frame("answer_check_ja")})) {
      return false;
    }
    tap(frame("answer_ja"));
    tap(text("今すぐ答える"));
    constexpr const char* BLANKS[] = {"①", "②", "③", "④"};
    const auto candidates = solutions_->sheets.findByPartId(partId_)->getChoices();
    for (size_t blank = 0; blank < candidates.size(); ++blank) {
      tap(text(BLANKS[blank]));
      tap(text(findIf(candidates[blank], &BlankAndChoices::Choice::isCorrect)->text));
    }
    tap(frame("answer_confirm_ja"));
    return true;
  }

  bool presentEvidence() {
    for (const EvidenceChoice& question : solutions_->evidence.data) {
      if (reads("Q. " + question.question)) {
        tap(frame(question.itemId));
        tap(text("突きつける"));
        return true;
      }
    }
    return false;
  }

  bool pointAtTheSpot() {
    return std::ranges::any_of(solutions_->puzzles.data, [this](const Puzzle& puzzle) {
      return reads(puzzle.question) && touch(picture(puzzle.correctImage));
    });
  }

  bool tapAny(std::initializer_list<Finder> finders) {
    const auto found = std::ranges::find_if(finders, [this](auto& each) { return canTap(each); });
    if (found != finders.end()) {
      tap(*found);
    }
    return found != finders.end();
  }

  /// Taps a picture wherever a finger can reach it: its centre may be clear or covered.
  bool touch(const Finder& finder) {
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

  const DisplayObject* receiverAt(Vec2 point) {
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

  void tapAtContent(Vec2 point) { tapAt(point.x - CONTENT_CENTER.x, point.y - CONTENT_CENTER.y); }

  std::string episodeId_;
  std::string partId_;
  std::optional<Solutions> solutions_;
  /// What was on screen when the move began.
  std::string texts_;
};

TEST_F(WholeGame, ANewPlayerReachesTheNormalEndTheEpilogueAndTheTrueEnd) {
  startAt("scene.home");
  openChapterSelect();
  tap(text("七十七年ぶりの夜"));
  playToTheCredits("main");

  openChapterSelect();
  tap(text("後日譚"));
  tap(frame("thumbnail_chapter8"));
  tap(text("一週間おくれのハロウィン"));
  playToTheCredits(EPILOGUE);
  expectAllCleared();

  openChapterSelect();
  tap(text("本編"));
  tap(frame("thumbnail_chapter7"));
  tap(text("あした、また"));
  playToTheCredits("main");
  expectAllCleared();
}

}  // namespace
}  // namespace zq
