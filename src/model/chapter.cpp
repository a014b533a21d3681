/*
 * Reads an episode's chapters and parts and answers questions about their order. Steps to a
 * neighbour work on lists of pointers into the stored vectors and compare addresses, so a part or
 * chapter passed in is first looked up again by its id, and a copy of it serves as well. Steps
 * between parts stay among the regular parts of one chapter, while `isNewerPart` compares places
 * among all parts of the episode.
 */
#include "model/chapter.hpp"

#include "core/log.hpp"
#include "model/player_state.hpp"

namespace zq {
namespace {

bool isRegular(const Part& part) {
  return !part.isDebug && !part.isBadEnd();
}

/// The element `step` places from `element`; null past either end or when it is not in the list.
template <class T>
const T* neighbour(const std::vector<const T*>& list, const T* element, int step) {
  const auto found = std::ranges::find(list, element);
  const auto index = found - list.begin() + step;
  // The check against `end` is needed besides the range check: with three elements, a missing one
  // and a step of -1, the index would be 2, which is in range.
  return found != list.end() && index >= 0 && index < sizeOf(list) ? list[index] : nullptr;
}

const Chapter* neighbour(const Chapters& chapters, const Chapter& chapter, int step) {
  // Accepting every chapter turns the vector into the list of pointers that the other overload
  // takes.
  const auto all = selectIf(chapters.data, [](const Chapter&) { return true; });
  return neighbour(all, chapters.findChapterById(chapter.chapterId), step);
}

}  // namespace

const Chapters& PlayerState::chapters(const std::string& episodeId) {
  return modelFor<Chapters>(episodeId,
                            loadMasterFile(services.files, episodeFile(episodeId, "chapters")));
}

Part Part::read(const JsonReader& json) {
  return {.partId = json["partId"].text(),
          .type = json["type"].text(),
          .title = json["title"].text(""),
          .shareText = json["shareText"].maybeText(),
          .shareImage = json["shareImage"].maybeText(),
          .shareRewardTickets = json["shareRewardTickets"].integer(0),
          .lifeToUse = json["lifeToUse"].integer(0),
          .isEnd = json["isEnd"].flag(),
          .endType = json["endType"].text(""),
          .appearCharactersAtClubRoom = json["appearCharactersAtClubRoom"].texts(),
          .appearCharactersAtSurvey = json["appearCharactersAtSurvey"].texts(),
          .isDebug = json["isDebug"].flag(),
          .unlockConditionId = json["unlockConditionId"].maybeText()};
}

Chapter Chapter::read(const JsonReader& json) {
  Chapter chapter{.chapterId = json["chapterId"].text(),
                  .chapterLabel = json["chapterLabel"].text(""),
                  .chapterTitle = json["chapterTitle"].text(""),
                  .thumbnail = json["thumbnail"].text(""),
                  .parts = json["parts"].list(Part::read)};
  // The flags are set only when the vector is complete, since they compare addresses in it. For
  // the parts A, B and a bad end C, A is marked first and B last. Without a regular part `last` is
  // null and no part is marked last.
  const Part* last = chapter.getLastPart();
  for (Part& part : chapter.parts) {
    part.isFirstPart = &part == &chapter.parts.front();
    part.isLastPart = &part == last;
  }
  return chapter;
}

// `includeDebug` lets debug parts in, but bad ends stay out either way.
std::vector<const Part*> Chapter::getRegularParts(RegularPartOptions options) const {
  return selectIf(parts, [&](const Part& part) {
    return options.includeDebug ? !part.isBadEnd() : isRegular(part);
  });
}

// This can be another part than the one marked `isFirstPart`: when a debug part leads the chapter,
// it has the mark and the regular part after it is returned here.
const Part* Chapter::getFirstPart() const {
  return findIf(parts, isRegular);
}

const Part* Chapter::getLastPart() const {
  const auto regular = getRegularParts();
  return regular.empty() ? nullptr : regular.back();
}

// A debug part or a bad end is not in the regular list, so it has no neighbour here and the answer
// is null. The same goes for `getNextPart`.
const Part* Chapter::getPreviousPart(const Part& part) const {
  return neighbour(getRegularParts(), findPartByPartId(part.partId), -1);
}

const Part* Chapter::getNextPart(const Part& part) const {
  return neighbour(getRegularParts(), findPartByPartId(part.partId), 1);
}

const Part* Chapter::findPartByPartId(std::string_view partId) const {
  return findBy(parts, &Part::partId, partId);
}

std::vector<const Part*> Chapters::getParts() const {
  std::vector<const Part*> parts;
  for (const Chapter& chapter : data) {
    for (const Part& part : chapter.parts) {
      parts.push_back(&part);
    }
  }
  return parts;
}

const Part* Chapters::getPartByPartId(std::string_view partId) const {
  const Chapter* chapter = findChapterByPartId(partId);
  return chapter ? chapter->findPartByPartId(partId) : nullptr;
}

const Chapter* Chapters::findChapterById(std::string_view chapterId) const {
  return findBy(data, &Chapter::chapterId, chapterId);
}

const Chapter* Chapters::findChapterByPart(const Part& part) const {
  return findChapterByPartId(part.partId);
}

// When an id occurs in more than one chapter, the earliest chapter wins.
const Chapter* Chapters::findChapterByPartId(std::string_view partId) const {
  return findIf(data, [&](const Chapter& chapter) { return chapter.findPartByPartId(partId); });
}

const Chapter* Chapters::getPreviousChapter(const Chapter& chapter) const {
  return neighbour(*this, chapter, -1);
}

const Chapter* Chapters::getNextChapter(const Chapter& chapter) const {
  return neighbour(*this, chapter, 1);
}

// Null has two meanings: the part is unknown, or no regular part follows it in its chapter.
const Part* Chapters::getNextPart(const Part& part) const {
  const Chapter* chapter = findChapterByPart(part);
  return chapter ? chapter->getNextPart(part) : nullptr;
}

// Places are counted across chapters. With p1 and p2 in one chapter and p3 in the next, p3 against
// p1 compares 0 < 2 and is newer; a part is not newer than itself. An unknown id on either side
// gives a warning and false, but with no other part to compare the answer is true before the id is
// looked up.
bool Chapters::isNewerPart(std::string_view partId,
                           const std::optional<std::string>& thanPartId) const {
  if (!thanPartId) {
    return true;
  }
  const auto parts = getParts();
  const auto place = std::ranges::find(parts, partId, &Part::partId);
  const auto otherPlace = std::ranges::find(parts, *thanPartId, &Part::partId);
  if (place == parts.end() || otherPlace == parts.end()) {
    log::warn("パートの新旧を比較できません", partId, thanPartId);
    return false;
  }
  return otherPlace < place;
}

}  // namespace zq
