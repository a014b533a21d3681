/*
 * Loads a part's data, enters its saved or first step and plays gimmicks as chains of stages.
 * observerGimmick starts runStage, which runs the first stage that the gimmick has and hands it a
 * continuation for the rest. A stage that needs the screen emits a signal with a continuation and
 * returns, so the state between events lives in the captured lambdas. Entering a step copies it
 * into progress_, gives its rooms their gimmicks and records its id. Steps and chains hold
 * pointers into the actor's own catalogues, whose elements must therefore stay in place.
 */
#include "model/survey/survey_actor.hpp"

#include "core/log.hpp"
#include "model/chara_level_actor.hpp"
#include "model/character.hpp"
#include "model/game_progress.hpp"
#include "model/player_state.hpp"

namespace zq {
namespace {

// Turns a failed lookup into an error with its own message before the pointer is followed.
template <class Record>
const Record& required(const Record* record, std::string_view message) {
  require(record != nullptr, message);
  return *record;
}

/// A list that the part cannot do without: a missing file is a fault of the data.
template <class List>
List requiredList(FileLoader& files, const std::string& path, std::string_view message) {
  const JsonReader file = loadMasterFile(files, path);
  require(file.exists(), message);
  return List(file);
}

}  // namespace

SurveyActor::SurveyActor(PlayerState& player, const PartStart& start)
    : player_(player),
      gameProgress_(player.gameProgress(start.episodeId)),
      lines_(player.lines(start.episodeId)),
      choices_(ChoiceSets::load(player.services.files, start.file("choices"))),
      items_(Items::load(player.services.files, start.file("items"))),
      numberInputs_(NumberInputs::load(player.services.files, start.file("number_inputs"))),
      imageMatches_(ImageMatches::load(player.services.files, start.file("image_match"))),
      maps_(requiredList<Maps>(player.services.files, start.file("maps"),
                               "mapsが設定されていません")),
      rooms_(requiredList<Rooms>(player.services.files, start.file("rooms"),
                                 "roomsが設定されていません")),
      surveyObjects_(requiredList<SurveyObjects>(player.services.files, start.file("objects"),
                                                 "surveyObjectsが設定されていません")) {
  FileLoader& files = player.services.files;
  // The catalogue is a temporary that lives until the end of this statement, so the list has to be
  // copied out of it; a kept pointer would dangle. The survey and the hints below are taken in the
  // same way.
  fixedGimmickList_ = required(
      FixedGimmickLists::load(files, start.file("fixed_gimmicks")).findByPartId(start.partId),
      "fixedGimmickListsが設定されていません. "
      "固定ギミックのシートにこのパートの設定があるか確認してください");
  survey_ = required(Surveys::load(files, start.file("surveys")).findByPartId(start.partId),
                     "surveyが設定されていません");
  require(!player.characters().data.empty(), "charactersが設定されていません");
  hintsOfPart_ =
      required(Hints::load(files, start.file("survey_hints")).findPartByPartId(start.partId),
               "hintsOfPart が設定されていません");
  rooms_.setBaseRoomsData(loadMasterFile(files, start.file("base_rooms")));
  surveyObjects_.setCharacters(player.characters());
  // This links the actor's own copy of the list and has to come before enterStep, which leaves
  // gimmicks without an object out of their rooms.
  fixedGimmickList_.setSurveyObjects(surveyObjects_);

  const auto savedId = gameProgress_.getPartData(start.partId).progressId;
  // Without a saved step, on a start over, or with a saved id that the survey does not have, the
  // part begins at step 1.
  const Progress* saved =
      savedId && !start.isStartOver ? survey_.findByProgressId(*savedId) : nullptr;
  enterStep(saved ? *saved : required(survey_.findByProgressId(1), "surveyが設定されていません"));
}

const FixedGimmick* SurveyActor::getUpdateFixGimmick() const {
  return fixedGimmickList_.getUpdateGimmick(getProgressId());
}

// The room is looked up among all rooms of the catalogue, but enterStep hands gimmicks only to
// those on the step's map, so a first room has to be listed there too to receive them.
const Room* SurveyActor::getFirstRoom() const {
  return progress_.isUsableMap ? nullptr
                               : rooms_.findByRoomId(progress_.firstPosition.value_or(""));
}

void SurveyActor::updateSurvey(std::optional<int> progressId) {
  // The default counts ids, not places in the list: from step 3 it looks for the step whose id is
  // 4.
  if (const Progress* step = survey_.findByProgressId(progressId.value_or(getProgressId() + 1))) {
    enterStep(*step);
    log::print("調査が進展しました", getProgressId());
  }
}

// Only the copy in progress_ gets a map and rooms; the step inside survey_ stays as it was read.
// The map has to be set before the rooms, and the rooms before the loop that gives them their
// gimmicks.
void SurveyActor::enterStep(const Progress& step) {
  progress_ = step;
  progress_.setMap(maps_);
  progress_.setRooms(rooms_);
  for (Room* room : progress_.getRooms()) {
    room->setFixedGimmicks(fixedGimmickList_.findGimmicksByRoomId(step.progressId, room->roomId));
  }
  gameProgress_.setProgressId(getPartId(), step.progressId);
}

void SurveyActor::observerGimmick(const FixedGimmick& gimmick) {
  log::print("ギミックを調べます", gimmick.objectId);
  if (!gimmick.nextRoomId) {
    runStage(gimmick, 0);
  } else if (const Room* room = rooms_.findByRoomId(*gimmick.nextRoomId)) {
    nextRoomEntered.emit(*room);
  } else {
    log::warn("指定された部屋が見つかりません", *gimmick.nextRoomId);
  }
}

// The order of the table is the order of play, and index is where to resume. A gimmick with a
// line, items and isUpdate runs playLine at 0, whose continuation starts at 1 and finds
// collectItems at 4, then advance at 6. The continuations hold the gimmick by reference, so it has
// to be one that outlives the chain, as those in fixedGimmickList_ do.
void SurveyActor::runStage(const FixedGimmick& gimmick, size_t index) {
  const std::pair<bool, Stage> stages[] = {
      {gimmick.lineId.has_value(), &SurveyActor::playLine},
      {gimmick.choiceId.has_value(), &SurveyActor::askChoice},
      {gimmick.numberInputId.has_value(), &SurveyActor::askNumber},
      {gimmick.imageMatchId.has_value(), &SurveyActor::askImageMatch},
      {!gimmick.collectableItems.empty(), &SurveyActor::collectItems},
      {gimmick.friendPoint.has_value(), &SurveyActor::noteFriendPoint},
      {gimmick.isUpdate, &SurveyActor::advance},
      {gimmick.isBackToMapPage, &SurveyActor::goBackToMap},
  };
  for (; index < std::size(stages); ++index) {
    if (const auto [isPresent, stage] = stages[index]; isPresent) {
      (this->*stage)(gimmick, [this, &gimmick, index] { runStage(gimmick, index + 1); });
      // The stage's continuation resumes the loop, so without this return later stages would run
      // before the screen has answered.
      return;
    }
  }
}

void SurveyActor::playLine(const FixedGimmick& gimmick, const Callback<>& goOn) {
  showLine(*gimmick.lineId, goOn);
}

void SurveyActor::askChoice(const FixedGimmick& gimmick, const Callback<>& goOn) {
  if (const ChoiceSet* choiceSet = choices_.findByChoiceId(*gimmick.choiceId)) {
    log::print("選択肢を表示します");
    showChoice(*choiceSet, goOn);
  } else {
    log::warn("選択肢が存在しません", *gimmick.choiceId);
    // A missing choice set is passed over, and the next stage runs at once.
    goOn();
  }
}

void SurveyActor::askNumber(const FixedGimmick& gimmick, const Callback<>& goOn) {
  const NumberInput* puzzle = numberInputs_.findById(*gimmick.numberInputId);
  if (!puzzle) {
    log::warn("数字入力が存在しません", *gimmick.numberInputId);
    // Here goOn is not called, so a missing puzzle ends the gimmick and its later stages, such as
    // items or the next step, do not run.
    return;
  }
  log::print("数字入力を表示します");
  // The puzzle pointer and goOn are captured by copy, because the parameters are gone when the
  // answer comes. An empty answer equals no number and so counts as wrong.
  const auto inputNumber = [=, this](std::optional<double> number) {
    judge(*puzzle, number == puzzle->answer, goOn);
  };
  numberAsked.emit(*puzzle, next_.make<std::optional<double>>(inputNumber));
}

void SurveyActor::askImageMatch(const FixedGimmick& gimmick, const Callback<>& goOn) {
  const ImageMatch* puzzle = imageMatches_.findById(*gimmick.imageMatchId);
  if (!puzzle) {
    log::warn("絵合わせが存在しません", *gimmick.imageMatchId);
    return;
  }
  log::print("絵合わせを表示します");
  const auto matchImages = [=, this](const std::vector<std::string>& images) {
    // Order and length both have to match: if the answer is a, b, c, then a, c, b is wrong.
    judge(*puzzle, images == puzzle->images, goOn);
  };
  imageMatchAsked.emit(*puzzle, next_.make<const std::vector<std::string>&>(matchImages));
}

void SurveyActor::collectItems(const FixedGimmick& gimmick, const Callback<>& goOn) {
  collectFrom(gimmick.collectableItems, 0, goOn);
}

/// An object gives its bond points once. Bonds live in the bond events of the game server, so a
/// character without a running event, or a refused post, gets nothing.
void SurveyActor::noteFriendPoint(const FixedGimmick& gimmick, const Callback<>& goOn) {
  // A gimmick that is active at every step is noted under 0 whatever the current step, so it gives
  // its points once in the part and not once per step.
  const int progressId = gimmick.progressId.value_or(0);
  if (gameProgress_.isObservedGimmick(getPartId(), progressId, gimmick.objectId)) {
    goOn();
    return;
  }
  // Noted before the points are posted, so a second tap while the answer is pending adds none, and
  // a refused post is not repeated.
  gameProgress_.saveObserverGimmick(getPartId(), progressId, gimmick.objectId);
  std::vector<std::string> charaIds;
  if (gimmick.surveyObject) {
    charaIds = gimmick.surveyObject->charaIds;
  }
  addBondPoints(*gimmick.friendPoint, std::move(charaIds), {}, goOn);
}

// Sends one post, then returns; its answer calls this method again with the characters still to do
// and the changes so far. For a, b and c, where b has no event, it posts for a, skips b, posts for
// c and then reports both changes together. If c is refused, only the change of a is reported.
void SurveyActor::addBondPoints(int points, std::vector<std::string> charaIds,
                                std::vector<BondPointChange> changes, const Callback<>& goOn) {
  KizunaEvents& events = player_.kizunaEvents().load();
  while (!charaIds.empty()) {
    const std::string charaId = charaIds.front();
    // Taken off before the checks, so that a skipped character does not come round again and the
    // lambda below captures just the rest.
    charaIds.erase(charaIds.begin());
    const Character* chara = player_.characters().findByCharaId(charaId);
    const KizunaEvent* event = events.findDefaultEventOfChara(charaId);
    if (!chara || !event) {
      continue;
    }
    const auto next = [this, points, charaIds, goOn](std::vector<BondPointChange> changes) {
      addBondPoints(points, charaIds, std::move(changes), goOn);
    };
    const Continuations::Answers answers = next_.oneOf();
    const auto added = answers.make<BondPointChange>([changes, next](BondPointChange change) {
      auto more = changes;
      more.push_back(std::move(change));
      next(std::move(more));
    });
    // The rewards are granted even when the player has left the room meanwhile.
    const auto grant = [&player = player_, chara, added](const KizunaEvents::PointsAdded& answer) {
      added({*chara, answer.addPoint, player.charaLevelActor().receiveRewards(answer.rewards)});
    };
    events.addFriendPoint(event->eventId, points,
                          {grant, answers.make<const std::string&>(
                                      [next, changes](const std::string&) { next(changes); })});
    return;
  }
  if (changes.empty()) {
    goOn();
  } else {
    bondPointsAdded.emit(changes, next_.make(goOn));
  }
}

void SurveyActor::advance(const FixedGimmick&, const Callback<>& goOn) {
  // The last step is the one at the end of the list, whatever its id. There goOn is not called, so
  // no stage follows partFinished.
  if (getProgressId() == survey_.getLastProgress().progressId) {
    // With no step saved, the next actor for this part begins at step 1.
    gameProgress_.getPartData(getPartId()).progressId.reset();
    gameProgress_.setIsPartCleared(getPartId());
    partFinished.emit();
  } else {
    updateSurvey();
    surveyUpdated.emit(next_.make(goOn));
  }
}

// This is the last stage in the table of runStage, so goOn has nothing left to run and is not
// called.
void SurveyActor::goBackToMap(const FixedGimmick&, const Callback<>&) {
  backToMapRequested.emit();
}

void SurveyActor::showLine(const std::string& lineId, const Callback<>& goOn) {
  lineStarted.emit(lines_.findByLineId(lineId), next_.make(goOn));
}

void SurveyActor::showChoice(const ChoiceSet& choiceSet, const Callback<>& goOn) {
  // The choice is copied into the inner lambda because it is used only after the reaction line,
  // when the reference may be gone. The set is held by reference, as it lives in choices_.
  const auto selectChoice = [this, &choiceSet, goOn](const Choice& choice) {
    showLine(choice.reactionLineId, [this, &choiceSet, goOn, choice] {
      // A bad end is tested first and so wins even over isCorrect; goOn is then dropped and the
      // gimmick stops.
      if (choice.isBadEnd) {
        badEndReached.emit();
      } else if (!choice.isCorrect) {
        showChoice(choiceSet, goOn);
      } else {
        goOn();
      }
    });
  };
  choiceAsked.emit(choiceSet, next_.make<const Choice&>(selectChoice));
}

// Stops at each new item and resumes behind it. For a, b and c with b already owned, it offers a,
// resumes at 1, passes over b, offers c at 2, resumes at 3 and goes on. The ids are held by
// reference between these calls, so the gimmick's own list has to be passed, not a temporary.
void SurveyActor::collectFrom(const std::vector<std::string>& itemIds, size_t index,
                              const Callback<>& goOn) {
  for (; index < itemIds.size(); ++index) {
    const Item* item = items_.findByItemId(itemIds[index]);
    if (!item) {
      log::warn("アイテムが存在しません", itemIds[index]);
    } else if (gameProgress_.isOwnItem(item->itemId, getPartId())) {
      log::print("すでに所持しているアイテムです。", item->itemId);
    } else {
      // The item becomes owned only when the screen goes on, so until then it still counts as new.
      const auto collect = [this, item, &itemIds, index, goOn] {
        gameProgress_.setOwnItemIds(item->itemId, getPartId());
        collectFrom(itemIds, index + 1, goOn);
      };
      itemFound.emit(*item, next_.make(collect));
      return;
    }
  }
  goOn();
}

std::vector<Item> SurveyActor::getItems() const {
  return items_.findByItemIds(gameProgress_.getPartData(getPartId()).ownItems);
}

std::vector<const Hint*> SurveyActor::getHints() const {
  return hintsOfPart_.findHintsByProgressId(getProgressId());
}

bool SurveyActor::canOpenHint(std::string_view hintId) const {
  // Only the hint directly before is checked: the third needs the second to be open, and the first
  // needs none.
  const Hint* previous = hintsOfPart_.getPreviousHint(getProgressId(), hintId);
  return !previous || isHintOpened(previous->hintId);
}

bool SurveyActor::isHintOpened(std::string_view hintId) const {
  return contains(gameProgress_.getPartData(getPartId()).openedHintIds, hintId);
}

void SurveyActor::openHint(const std::string& hintId) {
  // This check keeps an id from being listed twice and saves only when something has changed.
  if (!isHintOpened(hintId)) {
    gameProgress_.getPartData(getPartId()).openedHintIds.push_back(hintId);
    gameProgress_.save();
  }
}

}  // namespace zq
