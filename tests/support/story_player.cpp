/*
 * Plays an episode by taps, one turn for each wait of 400 ms, until the home scene shows. Each
 * turn playToTheCredits finds the part last played, takes down the texts on screen and calls
 * makeAMove, which tries the moves that suit the scene; if none applies, it taps an empty spot.
 * The moves rely on partId_, texts_ and moves_, so these are brought up to date first. On the way
 * the player may quit once in each kind of part, and the place saved before is compared with the
 * one found after.
 */
#include "support/story_player.hpp"

#include <fmt/ranges.h>

#include "model/chapter.hpp"
#include "model/game_progress.hpp"
#include "util/device.hpp"

namespace zq {
namespace {

/// Clear of every button and answer.
constexpr Vec2 ANYWHERE{530, 0};
/// A trial keeps nothing to show how far it has come, and a questioning played well may use no
/// card before its answer: both count as halfway after this many moves.
constexpr int HALFWAY_MOVES = 6;
/// Where a part resumes, and with what.
std::string placeIn(const PartRecord& saved) {
  // Keeps the order of the cards: questions A and B give "A,B,", so a hand that came back shuffled
  // would count as a different place.
  const auto questions = [](const std::vector<Card>& cards) {
    std::string joined;
    for (const Card& card : cards) {
      joined += card.question + ",";
    }
    return joined;
  };
  // A missing section shows as "-" and a missing step as 0, so a record without them still gives a
  // text that can be compared.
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
  // The type must be one of these four, as the entry found is used without a check.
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
    // The count starts afresh with each part, so the limit of 1000 and isHalfway both measure
    // moves within one part.
    if (std::exchange(partId_, playing) != playing) {
      moves_ = 0;
    }
    texts_ = screenTexts();
    require(moves_ < 1000, fmt::format("stuck in {} of {}: {}", scene(), partId_, texts_));
    try {
      // Nothing is tapped while scenes change; the turn only waits.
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
  // The comma waits two seconds before every try, the first included, so that a greeting has time
  // to appear.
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
  // partId_ must name a part of the episode, because the result is dereferenced at once.
  return *player().chapters(episodeId_).getPartByPartId(partId_);
}

PartRecord& StoryPlayer::record() {
  return progress().getPartData(partId_);
}

bool StoryPlayer::reads(const std::string& words) const {
  // The brackets make the match whole: "OK" is not found in "[OK!]".
  return texts_.find("[" + words + "]") != texts_.npos;
}

std::string StoryPlayer::scene() {
  const SceneManager& scenes = game().scenes;
  // An overlay hides the scene beneath it, so its id decides which moves are tried.
  return scenes.overlayId().empty() ? scenes.currentId() : scenes.overlayId();
}

bool StoryPlayer::stumble(const std::string& what) {
  // emplace succeeds once for each name, so a second chance under the same name is played
  // properly. A careful player stops at isCareless and notes nothing.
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
    // The first move that applies ends the turn, so the order is a priority: here a choice is
    // answered before goOn looks for a button to press.
    return enterNumber() || arrangePictures() || choose() || goOn() || investigate();
  }
  if (id == "scene.judge") {
    // Noted before any move is tried, since a tap may change the screen.
    noteWhatIsShown();
    return answerTheRetry() || presentEvidence() || pointAtTheSpot() || choose() || goOn();
  }
  if (id == "scene.question") {
    noteWhatIsShown();
    return takeTheLuckyChance() || goOn() || askACard() || fillInTheSheet();
  }
  // Writes to stumbles directly, not through stumble, so the check is made for a careful player
  // too, at the first bad end only.
  if (reads("BAD END") && stumbles.emplace("a bad end", partId_).second) {
    EXPECT_TRUE(progress().hasSaveData(part())) << "a bad end keeps the place of " << partId_;
  }
  return choose() || goOn() || tapAny({frame("card_back"), frame("next_day_ja")});
}

/// Quits the game and starts it again on the same save, once in each kind of part, and finds the
/// way back to the part through the list.
bool StoryPlayer::quitInTheMiddle() {
  const std::string kind = sceneOf(part().type);
  // For a survey the kind is "scene.survey", which fits both scene.survey_map and
  // scene.survey_room but not the chapter list. emplace stands last so that the quit is noted only
  // when it really takes place.
  if (!(isCareless || quitsOnTheWay) || !scene().starts_with(kind) || !isHalfway() ||
      !stumbles.emplace("a quit in the " + kind, partId_).second) {
    return false;
  }
  // Taken as text before the restart, to be compared with a record that is asked for anew.
  const std::string saved = placeIn(record());
  startAt("scene.home");
  EXPECT_EQ(placeIn(record()), saved) << "the save of " << partId_ << " after a quit";
  // A trial keeps nothing, and starts again from its beginning.
  EXPECT_EQ(progress().hasSaveData(part()), part().type != Part::TYPE_JUDGE) << partId_;
  // startAt ends on scene.home, the scene at which playToTheCredits stops, so the player must move
  // on before returning to that loop.
  openChapterSelect();
  return true;
}

/// Past the first section, step or card, where the save has something to keep.
bool StoryPlayer::isHalfway() {
  const PartRecord& saved = record();
  const std::string& type = part().type;
  if (type == Part::TYPE_STORY) {
    // A save without a section counts as the first one, so a part barely begun is not halfway.
    return saved.currentSectionId.value_or("1") != "1";
  }
  if (type == Part::TYPE_SURVEY) {
    return saved.progressId.value_or(1) > 1;
  }
  if (type == Part::TYPE_QUESTION) {
    return saved.question && (!saved.question->cardsUsed.empty() || moves_ >= HALFWAY_MOVES);
  }
  return moves_ >= HALFWAY_MOVES;
}

bool StoryPlayer::findThePart() {
  const Chapter& chapter = *player().chapters(episodeId_).findChapterByPart(part());
  // The title comes first; the chapter's thumbnail is tapped only while the title cannot be, and a
  // later turn can then find the part.
  return tapAny({text(part().title), frame(chapter.thumbnail)});
}

bool StoryPlayer::goOn() {
  require(!reads(ui().tr("ライフが足りません")), "out of lives before " + partId_);
  for (const char* label : {"OK!", "消費して進む", "続きから", "CMを見る", "閉じる", "OK"}) {
    // The label must have been on screen when the turn began and must be tappable now.
    if (reads(label) && tapAny({text(label)})) {
      return true;
    }
  }
  return tapAny({frame("btn_close")});
}

bool StoryPlayer::tapAny(std::initializer_list<Finder> finders) {
  // Takes the first in the caller's order, not by place on screen; if none can be tapped, nothing
  // happens and the answer is false.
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
    // Tries a grid of points 20 apart: a box from 0 to 100 is tried at 20, 40, 60 and 80. One no
    // more than 20 wide or high has no point to try.
    for (double y = box.y + FINGER; y < box.bottom(); y += FINGER) {
      for (double x = box.x + FINGER; x < box.right(); x += FINGER) {
        // The picture must receive the tap itself; a listener on its parent does not count.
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
    // Climbs from each hit to the nearest ancestor that listens and is not see-through. If there
    // is none, the next hit is tried.
    for (; hit; hit = hit->parent()) {
      if ((hit->touchListener || hit->tapListener) && !hit->isSeeThrough) {
        return hit;
      }
    }
  }
  return nullptr;
}

void StoryPlayer::tapAtContent(Vec2 point) {
  // tapAt measures from the centre, so CONTENT_CENTER itself becomes (0, 0).
  tapAt(point.x - CONTENT_CENTER.x, point.y - CONTENT_CENTER.y);
}

}  // namespace zq
