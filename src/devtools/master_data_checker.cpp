/*
 * Runs each kind of master data through its rule method and then through the game's own reader.
 * run hands a rule and a reader to checkFile, either directly or once per shipped episode, and
 * checkFile takes the records from the file's "data" list. The rules look up other records through
 * find, which builds an index of a file on its first search. All findings collect in findings_,
 * whose count is the result.
 */
#include "devtools/master_data_checker.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devtools/shipped_episodes.hpp"
#include "model/chapter.hpp"
#include "model/character.hpp"
#include "model/item.hpp"
#include "model/line.hpp"
#include "model/next_date.hpp"
#include "model/question/blanked_question.hpp"
#include "model/question/item.hpp"
#include "model/skin_combination.hpp"
#include "model/survey/choice.hpp"
#include "model/survey/survey.hpp"

namespace zq {

// "a.png" gives "a"; a name without that ending is taken as it is.
std::string frameNameOf(const JsonReader& image) {
  const std::string name = wordsOf(image);
  return name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
}

int MasterDataChecker::run() {
  using Self = MasterDataChecker;
  checkEpisodeFiles("base_rooms", &Self::checkBaseRoom, BaseRoom::read);
  checkEpisodeFiles("blanked_questions", &Self::checkBlankedQuestion, BlankedQuestion::read);
  checkEpisodeFiles("chapters", &Self::checkChapter, Chapter::read);
  checkFile(Characters::FILE_PATH, &Self::checkCharacter, Character::read);
  checkEpisodeFiles("fixed_gimmicks", &Self::checkGimmickList, FixedGimmickList::read);
  checkEpisodeFiles("items", &Self::checkItem, Item::read);
  checkEpisodeFiles("lines", &Self::checkLine, Line::read);
  checkEpisodeFiles("maps", &Self::checkMap, Map::read);
  checkEpisodeFiles("objects", &Self::checkObject, SurveyObject::read);
  checkEpisodeFiles("rooms", &Self::checkRoom, Room::read);
  checkEpisodeFiles("next_date", &Self::checkNextDate, NextDate::read);
  checkEpisodeFiles("choices", &Self::checkChoiceSet, ChoiceSet::read);
  checkEpisodeFiles("question_items", &Self::checkQuestionItems, QuestionItemList::read);
  checkEpisodeFiles("surveys", &Self::checkSurvey, Survey::read);
  return findings_.count();
}

void MasterDataChecker::checkEpisodeFiles(std::string_view name, Check check, const Read& read) {
  for (const char* episodeId : SHIPPED_EPISODES) {
    // Must be set before checkFile, because findInEpisode builds its paths from it. The characters
    // file is checked outside this loop, so its rule must not rely on the episode.
    episodeId_ = episodeId;
    checkFile(episodeFile(episodeId, name), check, read);
  }
}

void MasterDataChecker::checkFile(const std::string& path, Check check, const Read& read) {
  findings_.start(path, [&] {
    const JsonReader records = findings_.loadJson(path)["data"];
    findings_.assertThat(records.exists(), {"マスターデータが読み込めません", path});
    for (Record record : findings_.itemsOf(records)) {
      const int before = findings_.count();
      (this->*check)(record);
      // What passes the rules must also be something that the game can read.
      try {
        read(record);
      } catch (const JsonError& error) {
        // A reader's error counts when the rules found nothing in this record. With 3 findings
        // before and 3 after, it becomes the fourth; with 4 after, the record is already reported
        // and the error adds nothing.
        findings_.assertThat(findings_.count() > before,
                             {"値の型が正しくありません", error.what()});
      }
    }
  });
}

JsonReader MasterDataChecker::find(const std::string& path, std::string_view key, Record id) {
  const JsonReader records = findings_.loadJson(path)["data"];
  if (!id.exists() || !records.isList()) {
    return {};
  }
  // The index is stored by path alone, so a file must be searched by the same key each time.
  const auto [entry, isNew] = indexes_.try_emplace(path);
  if (isNew) {
    for (Record record : records.items()) {
      // Ids are compared as words, so the number 5 and the text "5" match. Of records with the
      // same id the first is kept.
      entry->second.try_emplace(wordsOf(record[key]), record);
    }
  }
  const auto found = entry->second.find(wordsOf(id));
  return found == entry->second.end() ? JsonReader() : found->second;
}

JsonReader MasterDataChecker::findInEpisode(std::string_view name, std::string_view key,
                                            Record id) {
  return find(episodeFile(episodeId_, name), key, id);
}

JsonReader MasterDataChecker::findCharacter(Record id) {
  return find(Characters::FILE_PATH, "charaId", id);
}

bool MasterDataChecker::namesSkinCombination(Record id) {
  return find(SkinCombinations::FILE_PATH, "combinationId", id).exists();
}

void MasterDataChecker::assertCharacters(Record ids, const Findings::Details& details) {
  for (Record id : findings_.itemsOf(ids)) {
    findings_.assertThat(findCharacter(id).exists(), details);
  }
}

JsonReader MasterDataChecker::frameIndexOf(const std::string& atlas) {
  return findings_.loadJson(atlas + ".module")["frameIndex"];
}

JsonReader MasterDataChecker::objectFramesOf(Record room) {
  // The directory name serves twice: "a" leads to image/object/a/a.
  return frameIndexOf(fmt::format("image/object/{0}/{0}", wordsOf(room["imageDir"])));
}

JsonReader MasterDataChecker::findCharaIcon(Record image) {
  return frameIndexOf("image/chara_icon/chara_icon")[frameNameOf(image)];
}

}  // namespace zq
