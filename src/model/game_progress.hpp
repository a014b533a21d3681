// How far the player has come in one episode, and where each part resumes.
#pragma once

#include <deque>

#include "model/chapter.hpp"
#include "model/question/question_save.hpp"
#include "model/saved_document.hpp"

namespace zq {

class Analytics;
class Wallet;

struct ChapterRecord {
  static ChapterRecord read(const JsonReader& json);
  Json toJson() const;

  std::string chapterId;
  bool isCleared = false;
  /// How often its part list was opened.
  int playCount = 0;
};

struct PartRecord {
  static PartRecord read(const JsonReader& json);
  Json toJson() const;

  std::string partId;
  /// How often it was started.
  int playCount = 0;
  bool isCleared = false;
  /// The evidence collected in it.
  std::vector<std::string> ownItems;
  std::vector<std::string> openedHintIds;
  std::vector<std::string> selectedChoiceIds;
  /// Where a story resumes.
  std::optional<std::string> currentSectionId;
  /// Where an investigation resumes.
  std::optional<int> progressId;
  std::optional<int> tryCount;
  /// The questioning in progress.
  std::optional<QuestionSave> question;
};

/// Every operation that changes something saves. An actor edits its `PartRecord` in place and then
/// calls `save`; a record never moves.
class GameProgress {
public:
  /// Throws when the id is no plain identifier.
  static std::string getTableName(const std::string& episodeId);

  GameProgress(Database& db, const std::string& episodeId, Wallet& wallet, Analytics& analytics);

  void save();

  const std::optional<std::string>& mostAdvancedPartId() const { return mostAdvancedPartId_; }
  void setMostAdvancedPartId(const std::string& partId);
  const std::optional<std::string>& lastPlayedPartId() const { return lastPlayedPartId_; }
  void setLastPlayedPartId(const std::string& partId);

  /// A missing record is made, and written with the next save.
  ChapterRecord& getChapterData(std::string_view chapterId);
  bool isClearedChapter(std::string_view chapterId) const;
  void setIsChapterCleared(std::string_view chapterId);
  bool isNewChapter(std::string_view chapterId) const;
  void incrementPlayCountOfChapter(std::string_view chapterId);

  /// A missing record is made, and written with the next save.
  PartRecord& getPartData(std::string_view partId);
  void incrementPlayCountOfPart(std::string_view partId);
  void setIsPartCleared(std::string_view partId);
  void setProgressId(std::string_view partId, std::optional<int> progressId);
  bool isNewPart(const Part& part) const;
  bool isClearedPart(const Part& part) const { return isClearedPartById(part.partId); }
  bool isClearedPartById(std::string_view partId) const;
  /// Whether the part has a game in progress that can be continued.
  bool hasSaveData(const Part& part) const;
  /// The lives that starting the part costs now: a questioning charges for every fresh start, any
  /// other part for its first.
  int getLifeToUse(const Part& part) const;

  /// Remembers an investigation object whose bond points were granted.
  void saveObserverGimmick(std::string_view partId, int progressId, std::string_view objectId);
  bool isObservedGimmick(std::string_view partId, int progressId, std::string_view objectId) const;

  void setOwnItemIds(const std::string& itemId, std::string_view partId);
  const std::vector<std::string>& getOwnItemIds(std::string_view partId);
  bool isOwnItem(std::string_view itemId, std::string_view partId) const;
  void resetItems(const Part& part);

  /// Pays the life tickets for sharing after a part, once for each part.
  void saveShareStatusOfPart(const std::string& partId, int tickets);
  bool isSavedShareStatusOfPart(std::string_view partId) const;

private:
  const ChapterRecord* findChapter(std::string_view chapterId) const;
  const PartRecord* findPart(std::string_view partId) const;

  SavedDocument document_;
  Wallet& wallet_;
  Analytics& analytics_;
  std::optional<std::string> mostAdvancedPartId_;
  std::optional<std::string> lastPlayedPartId_;
  std::vector<std::string> observedGimmicks_;
  /// From before `GameManager` kept the club members; written back as it was read.
  std::vector<std::string> unlockFriendChars_;
  std::vector<std::string> shareStatusOfPartIds_;
  std::deque<ChapterRecord> chapters_;
  std::deque<PartRecord> parts_;
};

}  // namespace zq
