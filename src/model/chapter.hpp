// The chapters of one episode and their parts, in story order.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct Part {
  static constexpr char TYPE_STORY[] = "ストーリー";
  static constexpr char TYPE_SURVEY[] = "調査";
  static constexpr char TYPE_QUESTION[] = "尋問";
  static constexpr char TYPE_JUDGE[] = "裁判";

  static constexpr char END_TYPE_BAD[] = "bad";
  static constexpr char END_TYPE_TRUE[] = "true";
  static constexpr char END_TYPE_NORMAL[] = "normal";
  static constexpr char END_TYPE_CHAPTER[] = "chapter_end";

  static Part read(const JsonReader& json);

  bool isBadEnd() const { return isEnd && endType == END_TYPE_BAD; }

  std::string partId;
  std::string type;
  std::string title;
  std::optional<std::string> shareText;
  /// A file under "image/share/".
  std::optional<std::string> shareImage;
  /// Life tickets paid once for sharing after the part.
  int shareRewardTickets = 0;
  int lifeToUse = 0;
  /// The end credits follow it.
  bool isEnd = false;
  std::string endType;
  /// Who joins the club room when the part is cleared.
  std::vector<std::string> appearCharactersAtClubRoom;
  std::vector<std::string> appearCharactersAtSurvey;
  bool isDebug = false;
  std::optional<std::string> unlockConditionId;
  /// The first of the chapter's stored parts, regular or not.
  bool isFirstPart = false;
  /// The last of the chapter's regular parts.
  bool isLastPart = false;
};

/// The regular parts are those that are neither debug parts nor bad ends. First, last, previous
/// and next are all counted among them.
struct Chapter {
  using Part = zq::Part;

  struct RegularPartOptions {
    bool includeDebug = false;
  };

  static Chapter read(const JsonReader& json);

  std::vector<const Part*> getRegularParts() const { return getRegularParts(RegularPartOptions{}); }
  std::vector<const Part*> getRegularParts(RegularPartOptions options) const;
  const Part* getFirstPart() const;
  const Part* getLastPart() const;
  const Part* getPreviousPart(const Part& part) const;
  const Part* getNextPart(const Part& part) const;
  const Part* findPartByPartId(std::string_view partId) const;

  std::string chapterId;
  std::string chapterLabel;
  std::string chapterTitle;
  /// A frame of the chapter-select atlas.
  std::string thumbnail;
  std::vector<Part> parts;
};

/// `PlayerState::chapters` keeps one for the whole run, so its parts can be held by pointer.
struct Chapters : Catalogue<Chapters, Chapter> {
  using Chapter = zq::Chapter;
  using Catalogue::Catalogue;

  /// Every part of every chapter, debug parts and bad ends included.
  std::vector<const Part*> getParts() const;
  const Part* getPartByPartId(std::string_view partId) const;
  const Chapter* findChapterById(std::string_view chapterId) const;
  const Chapter* findChapterByPart(const Part& part) const;
  const Chapter* findChapterByPartId(std::string_view partId) const;
  const Chapter* getPreviousChapter(const Chapter& chapter) const;
  const Chapter* getNextChapter(const Chapter& chapter) const;
  /// Never crosses into the next chapter.
  const Part* getNextPart(const Part& part) const;
  bool isLastChapter(const Chapter& chapter) const { return &chapter == getLastChapter(); }
  const Chapter* getLastChapter() const { return data.empty() ? nullptr : &data.back(); }
  /// Whether the part stands later in the story than the other. Any part is newer than none.
  bool isNewerPart(std::string_view partId, const std::optional<std::string>& thanPartId) const;
};

}  // namespace zq
