/*
 * Keeps one episode's progress in memory, loaded once from its saved document, and builds the
 * document's JSON afresh from the fields at each save. The bool queries look records up without
 * making any, while getChapterData and getPartData append a missing record and hand out a live
 * reference. The setters for chapters and parts go through those two and then save. A record
 * changed through such a reference reaches the database with whichever save comes next.
 */
#include "model/game_progress.hpp"

#include "core/json_writing.hpp"
#include "core/log.hpp"
#include "core/text.hpp"
#include "model/episode.hpp"
#include "model/player_state.hpp"
#include "model/wallet.hpp"
#include "util/analytics.hpp"

namespace zq {
namespace {

// Part "p1", progress 3 and object "desk" give "p1-3-desk". These strings are saved and later
// compared whole, so another format would make gimmicks already observed count as new.
std::string gimmickId(std::string_view partId, int progressId, std::string_view objectId) {
  return fmt::format("{}-{}-{}", partId, progressId, objectId);
}

}  // namespace

ChapterRecord ChapterRecord::read(const JsonReader& json) {
  // The values are positional and must follow the order in which the struct declares its fields.
  return {json["chapterId"].text(), json["isCleared"].flag(), json["playCount"].integer(0)};
}

Json ChapterRecord::toJson() const {
  return {{"chapterId", chapterId}, {"isCleared", isCleared}, {"playCount", playCount}};
}

PartRecord PartRecord::read(const JsonReader& json) {
  // QuestionSave::read gets the whole part object, because toJson lets the question write its
  // fields beside the part's own and not under a key of their own.
  return {.partId = json["partId"].text(),
          .playCount = json["playCount"].integer(0),
          .isCleared = json["isCleared"].flag(),
          .ownItems = json["ownItems"].texts(),
          .openedHintIds = json["openedHintIds"].texts(),
          .selectedChoiceIds = json["selectedChoiceIds"].texts(),
          .currentSectionId = json["currentSectionId"].maybeText(),
          .progressId = json["progressId"].maybeInteger(),
          .tryCount = json["tryCount"].maybeInteger(),
          .question = QuestionSave::read(json)};
}

Json PartRecord::toJson() const {
  Json json{{"partId", partId},
            {"ownItems", ownItems},
            {"openedHintIds", openedHintIds},
            {"selectedChoiceIds", selectedChoiceIds}};
  // A count of zero gets no key; read passes 0 for that case.
  if (playCount > 0) {
    json["playCount"] = playCount;
  }
  putIfSet(json, "isCleared", isCleared);
  putIfSet(json, "currentSectionId", currentSectionId);
  putIfSet(json, "progressId", progressId);
  putIfSet(json, "tryCount", tryCount);
  if (question) {
    question->writeTo(json);
  }
  return json;
}

GameProgress& PlayerState::gameProgress(const std::string& episodeId) {
  // An empty id is logged and answered with the main episode's progress, so callers still get a
  // usable object.
  if (episodeId.empty()) {
    log::warn("episodeIdが設定されていません");
    return gameProgress(MAIN_EPISODE);
  }
  // The first episodeId is for modelFor itself; the arguments after it match the GameProgress
  // constructor.
  return modelFor<GameProgress>(episodeId, db, episodeId, wallet(), services.analytics);
}

std::string GameProgress::getTableName(const std::string& episodeId) {
  // The id becomes part of a table name, so it is checked before it is joined on. An episode "ep2"
  // gets "game_progress_ep2", while the main episode has no suffix.
  require(isIdentifier(episodeId), "episodeIdが不正です: " + episodeId);
  return episodeId == MAIN_EPISODE ? "game_progress" : "game_progress_" + episodeId;
}

// getTableName runs in the initialiser list, so a bad id throws before anything is read.
GameProgress::GameProgress(Database& db, const std::string& episodeId, Wallet& wallet,
                           Analytics& analytics)
    : document_(db, getTableName(episodeId)), wallet_(wallet), analytics_(analytics) {
  const JsonReader saved = document_.read();
  mostAdvancedPartId_ = saved["mostAdvancedPartId"].maybeText();
  lastPlayedPartId_ = saved["lastPlayedPartId"].maybeText();
  observedGimmicks_ = saved["observedGimmicks"].texts();
  unlockFriendChars_ = saved["unlockFriendChars"].texts();
  shareStatusOfPartIds_ = saved["shareStatusOfPartIds"].texts();
  // The records are moved one by one into deques because appending to a std::deque leaves
  // references to its elements valid. In a vector, a new record could invalidate a PartRecord
  // reference that an actor still holds.
  std::ranges::move(saved["chapters"].list(ChapterRecord::read), std::back_inserter(chapters_));
  std::ranges::move(saved["parts"].list(PartRecord::read), std::back_inserter(parts_));
}

// A field left out here would be missing from the written document, even one that nothing in this
// class changes.
void GameProgress::save() {
  Json json{{"observedGimmicks", observedGimmicks_},
            {"unlockFriendChars", unlockFriendChars_},
            {"shareStatusOfPartIds", shareStatusOfPartIds_},
            {"chapters", toJsonList(chapters_)},
            {"parts", toJsonList(parts_)}};
  putIfSet(json, "mostAdvancedPartId", mostAdvancedPartId_);
  putIfSet(json, "lastPlayedPartId", lastPlayedPartId_);
  document_.write(json);
}

void GameProgress::setMostAdvancedPartId(const std::string& partId) {
  mostAdvancedPartId_ = partId;
  save();
  // Reported after the save, so nothing is reported when the save throws.
  analytics_.setUserProperties("most_advanced_part_id", partId);
}

void GameProgress::setLastPlayedPartId(const std::string& partId) {
  lastPlayedPartId_ = partId;
  save();
}

// Null for an unknown chapter. The const queries use this so that asking about a chapter does not
// create a record.
const ChapterRecord* GameProgress::findChapter(std::string_view chapterId) const {
  return findBy(chapters_, &ChapterRecord::chapterId, chapterId);
}

ChapterRecord& GameProgress::getChapterData(std::string_view chapterId) {
  ChapterRecord* record = findBy(chapters_, &ChapterRecord::chapterId, chapterId);
  // Only the id is given; the other fields take their defaults, so the new record is not cleared
  // and has a play count of 0.
  return record ? *record : chapters_.emplace_back(ChapterRecord{std::string(chapterId)});
}

bool GameProgress::isClearedChapter(std::string_view chapterId) const {
  const ChapterRecord* record = findChapter(chapterId);
  return record && record->isCleared;
}

void GameProgress::setIsChapterCleared(std::string_view chapterId) {
  getChapterData(chapterId).isCleared = true;
  save();
}

// The count is checked as well as the record, since a record can exist unplayed, for example when
// setIsChapterCleared made it.
bool GameProgress::isNewChapter(std::string_view chapterId) const {
  const ChapterRecord* record = findChapter(chapterId);
  return !record || record->playCount == 0;
}

void GameProgress::incrementPlayCountOfChapter(std::string_view chapterId) {
  ++getChapterData(chapterId).playCount;
  save();
}

const PartRecord* GameProgress::findPart(std::string_view partId) const {
  return findBy(parts_, &PartRecord::partId, partId);
}

// Works like getChapterData. JudgeActor relies on the live reference: it sets tryCount on the
// record and then calls save.
PartRecord& GameProgress::getPartData(std::string_view partId) {
  PartRecord* record = findBy(parts_, &PartRecord::partId, partId);
  return record ? *record : parts_.emplace_back(PartRecord{std::string(partId)});
}

void GameProgress::incrementPlayCountOfPart(std::string_view partId) {
  ++getPartData(partId).playCount;
  save();
}

void GameProgress::setIsPartCleared(std::string_view partId) {
  getPartData(partId).isCleared = true;
  save();
}

// An empty progressId removes the resume point, after which hasSaveData is false for a survey.
void GameProgress::setProgressId(std::string_view partId, std::optional<int> progressId) {
  getPartData(partId).progressId = progressId;
  save();
}

bool GameProgress::isNewPart(const Part& part) const {
  const PartRecord* record = findPart(part.partId);
  return !record || record->playCount == 0;
}

bool GameProgress::isClearedPartById(std::string_view partId) const {
  const PartRecord* record = findPart(partId);
  return record && record->isCleared;
}

// The part's type decides which field of the record counts; the other resume fields are ignored,
// and a type not tested here gives false.
bool GameProgress::hasSaveData(const Part& part) const {
  const PartRecord* record = findPart(part.partId);
  if (!record) {
    return false;
  }
  if (part.type == Part::TYPE_STORY) {
    return record->currentSectionId.has_value();
  }
  if (part.type == Part::TYPE_SURVEY) {
    return record->progressId.has_value();
  }
  // A questioning saved with no turns left does not count as resumable, so getLifeToUse charges
  // for it again.
  return part.type == Part::TYPE_QUESTION && record->question && record->question->turnLeft >= 1;
}

int GameProgress::getLifeToUse(const Part& part) const {
  // With lifeToUse 2, a questioning saved with 3 turns left costs 0 and one with 0 turns left
  // costs 2. Any other part costs 2 until its play count leaves 0, even if its first run was never
  // finished.
  const bool isCharged = part.type == Part::TYPE_QUESTION ? !hasSaveData(part) : isNewPart(part);
  return isCharged ? part.lifeToUse : 0;
}

void GameProgress::saveObserverGimmick(std::string_view partId, int progressId,
                                       std::string_view objectId) {
  // An object that is already listed causes no write.
  if (addOnce(observedGimmicks_, gimmickId(partId, progressId, objectId))) {
    save();
  }
}

bool GameProgress::isObservedGimmick(std::string_view partId, int progressId,
                                     std::string_view objectId) const {
  return contains(observedGimmicks_, gimmickId(partId, progressId, objectId));
}

void GameProgress::setOwnItemIds(const std::string& itemId, std::string_view partId) {
  if (addOnce(getPartData(partId).ownItems, itemId)) {
    save();
  }
}

// Not const, because asking about an unknown part makes its record. The result refers to the live
// list, so a later resetItems empties it for the caller too.
const std::vector<std::string>& GameProgress::getOwnItemIds(std::string_view partId) {
  return getPartData(partId).ownItems;
}

// Unlike getOwnItemIds, this makes no record; an unknown part owns nothing.
bool GameProgress::isOwnItem(std::string_view itemId, std::string_view partId) const {
  const PartRecord* record = findPart(partId);
  return record && contains(record->ownItems, itemId);
}

void GameProgress::resetItems(const Part& part) {
  getPartData(part.partId).ownItems.clear();
  save();
}

// A part that is already listed pays nothing on a second call. For a new one, the save and the
// payment run in one transaction.
void GameProgress::saveShareStatusOfPart(const std::string& partId, int tickets) {
  if (addOnce(shareStatusOfPartIds_, partId)) {
    document_.db().transaction([&] {
      save();
      wallet_.earn({.lifeTicket = tickets});
    });
  }
}

bool GameProgress::isSavedShareStatusOfPart(std::string_view partId) const {
  return contains(shareStatusOfPartIds_, partId);
}

}  // namespace zq
