// Checks the shipped master data, and the pictures, sounds and skeletons that it names.
#pragma once

#include "devtools/findings.hpp"

namespace zq {

/// Works on the raw records, so that one faulty field is one finding and hides no other.
class MasterDataChecker {
public:
  MasterDataChecker(Path resourceFolder, std::ostream& out)
      : findings_(std::move(resourceFolder), out) {}

  /// Answers the number of findings.
  int run();

private:
  using Record = const JsonReader&;
  using Check = void (MasterDataChecker::*)(Record);
  /// The game's own reader of a record, which throws what it cannot use.
  using Read = std::function<void(Record)>;

  void checkFile(const std::string& path, Check check, const Read& read);
  void checkEpisodeFiles(std::string_view name, Check check, const Read& read);

  /// The record of a file whose `key` has this id; absent when there is none.
  JsonReader find(const std::string& path, std::string_view key, Record id);
  /// The same in a file of the episode that is being checked.
  JsonReader findInEpisode(std::string_view name, std::string_view key, Record id);
  JsonReader findCharacter(Record id);
  bool namesSkinCombination(Record id);
  bool namesRoom(Record id) { return findInEpisode("rooms", "roomId", id).exists(); }
  bool namesLine(Record id) { return findInEpisode("lines", "lineId", id).exists(); }
  bool namesItem(Record id) { return findInEpisode("items", "itemId", id).exists(); }
  void assertCharacters(Record ids, const Findings::Details& details);
  JsonReader frameIndexOf(const std::string& atlas);
  JsonReader objectFramesOf(Record room);
  JsonReader findCharaIcon(Record image);

  // master_data_story.cpp
  void checkChapter(Record chapter);
  void checkPart(Record part);
  void checkCharacter(Record character);
  void checkItem(Record item);
  void checkLine(Record line);
  void checkPage(Record page, Record info);
  void checkSlot(Record page, const std::string& slot, Record info);
  void checkLayers(Record layers, const std::string& kind, Record info);
  void checkNextDate(Record date);
  void checkChoiceSet(Record set);
  void checkBlankedQuestion(Record question);
  void checkQuestionItems(Record list);

  // master_data_survey.cpp
  void checkBaseRoom(Record room);
  void checkGimmickList(Record list);
  void checkGimmick(Record gimmick);
  void checkMap(Record map);
  void checkObject(Record object);
  void checkRoom(Record room);
  void checkSurvey(Record survey);

  Findings findings_;
  std::string episodeId_;
  /// The records by id, of each file that has been searched.
  std::map<std::string, std::map<std::string, JsonReader>> indexes_;
};

/// An image's name as the frame of an atlas.
std::string frameNameOf(const JsonReader& image);

}  // namespace zq
