// The checker's rules for chapters, characters, dialogue and questionings.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devtools/master_data_checker.hpp"
#include "model/chapter.hpp"
#include "model/character.hpp"
#include "model/skin_combination.hpp"

namespace zq {

void MasterDataChecker::checkChapter(Record chapter) {
  Record id = chapter["chapterId"];
  findings_.assertStr(id, {"chapterId"});
  for (const char* field : {"chapterTitle", "chapterLabel", "thumbnail"}) {
    findings_.assertStr(chapter[field], {field, id});
  }
  const auto parts = findings_.itemsOf(chapter["parts"]);
  // A missing list reads as empty and is reported here, so a chapter needs at least one part.
  findings_.assertThat(!parts.empty(), {"パートが設定されていません", id});
  for (Record part : parts) {
    checkPart(part);
  }
}

void MasterDataChecker::checkPart(Record part) {
  findings_.assertStr(part["partId"], {"partId", part});
  findings_.assertStr(part["title"], {"title", part});
  findings_.assertNum(part["lifeToUse"], {"lifeToUse", part});
  findings_.assertStr(part["type"], {"type", part});
  findings_.assertInclude(
      part["type"], {Part::TYPE_STORY, Part::TYPE_QUESTION, Part::TYPE_SURVEY, Part::TYPE_JUDGE},
      {part});
  // Share text is required for a question part and its share image is optional. A part of another
  // type must have neither.
  if (wordsOf(part["type"]) == Part::TYPE_QUESTION) {
    findings_.assertStr(part["shareText"], {"シェアテキストが設定されていません", part});
    if (part["shareImage"].exists()) {
      const std::string path = "image/share/" + wordsOf(part["shareImage"]);
      findings_.assertExist(path, {"シェア画像が存在しません", part, path});
    }
  } else {
    findings_.assertNil(part["shareText"], {"シェアテキストが設定されています", part});
    findings_.assertNil(part["shareImage"], {"シェア画像が設定されていまます", part});
  }
  for (Record id : findings_.itemsOf(part["appearCharactersAtClubRoom"])) {
    findings_.assertThat(findCharacter(id).exists(),
                         {"指定された登場キャラが存在しません", id, part});
  }
}

void MasterDataChecker::checkCharacter(Record character) {
  findings_.assertStr(character["charaId"], {"charaId が設定されていません", character});
  // The skeleton's name forms the path of its file, so the file is looked for once the name is
  // known to be a text. A wrong name is then one finding, not two.
  if (findings_.assertStr(character["skeleton"], {"skeleton が設定されていません", character})) {
    findings_.assertThat(findings_.loadAnimation(character).exists(),
                         {"spineファイルが存在しません", character});
  }
}

void MasterDataChecker::checkItem(Record item) {
  for (const char* field : {"itemId", "name", "image", "description"}) {
    findings_.assertStr(item[field], {field});
  }
  // The path is built from the image name, so a name that is no text has been reported above and
  // is not looked up.
  if (item["image"].isText()) {
    findings_.assertExist("image/item/" + item["image"].text(),
                          {"存在しないアイテム画像が指定されています", item});
  }
}

void MasterDataChecker::checkLine(Record line) {
  findings_.assertStr(line["lineId"], {"lineId"});
  const auto pages = findings_.itemsOf(line["pages"]);
  findings_.assertThat(!pages.empty(), {"pagesが設定されていません", line["lineId"]});
  for (Record page : pages) {
    // A page does not say which line it belongs to, so the findings get a record that joins the
    // line's id with the page.
    checkPage(page, {{{"lineId", line["lineId"].raw()}, {"page", page.raw()}}, "page"});
  }
}

// The references of a page are optional: an absent field passes, and a name that leads to no
// character or file is a finding. The info record is not examined, it is printed with the
// findings.
void MasterDataChecker::checkPage(Record page, Record info) {
  const auto assertCharacter = [&](const char* field, const char* message) {
    findings_.assertThat(!page[field].exists() || findCharacter(page[field]).exists(),
                         {message, info});
  };
  const auto assertFile = [&](const char* folder, Record name, const char* message) {
    if (name.exists()) {
      findings_.assertExist(folder + wordsOf(name), {message, info});
    }
  };
  assertCharacter("talkCharaId", "talkCharaIdに設定しているキャラが存在しません");
  for (const char* slot : {"left", "center", "right"}) {
    checkSlot(page, slot, info);
  }
  assertFile("image/bg/", page["bg"], "指定された背景が存在しません");
  for (Record name : findings_.itemsOf(page["popups"])) {
    assertFile("image/item/", name, "指定されたストーリー画像が存在しません");
  }
  // "なし" stands for no music and is not a file name, so it must not be looked up in the folder.
  if (wordsOf(page["bgm"]) != "なし") {
    assertFile("audio/bgm/", page["bgm"], "指定されたBGMが存在しません");
  }
  assertFile("audio/se/", page["se"], "指定されたSEが存在しません");
  checkLayers(page["animations"], "first+loop", info);
  checkLayers(page["fullScreenAnimations"], "fullScreen", info);
  assertCharacter("jokaCharaId", "浄化アニメに指定されたキャラが存在しません");
  assertCharacter("pci", "キャラ紹介に指定されたキャラが存在しません");
}

void MasterDataChecker::checkSlot(Record page, const std::string& slot, Record info) {
  Record id = page[slot + "CharaId"];
  Record character = findCharacter(id);
  // A slot without a character is empty and passes, whatever else is set for it. With an unknown
  // character the method stops after one finding, because there is no skeleton in which to look
  // for the animation.
  if (!id.exists() ||
      !findings_.assertThat(character.exists(),
                            {slot + "Charaに設定しているキャラが存在しません", info})) {
    return;
  }
  const auto fieldOr = [&](const char* field, const char* fallback) {
    // With slot "left" and field "Skin" this reads "leftSkin". When that is absent the default
    // takes its place and is checked like a written value, so the default animation must exist in
    // the character's skeleton too.
    return page[slot + field].exists() ? page[slot + field] : JsonReader(fallback, "default");
  };
  findings_.assertThat(namesSkinCombination(fieldOr("Skin", SkinCombinations::DEFAULT_ID)),
                       {slot + "Skinに設定しているスキン組み合わせが見つかりません", info});
  findings_.assertAnimation(character, wordsOf(fieldOr("Animation", Character::DEFAULT_ANIMATION)),
                            {info});
}

// Each layer has three fields that start with its name, such as fgDir, fgSkeleton and
// fgAnimations. The kind is used in the messages alone.
void MasterDataChecker::checkLayers(Record layers, const std::string& kind, Record info) {
  for (const std::string layer : {"fg", "middle", "bg", "bg2"}) {
    Record dir = layers[layer + "Dir"];
    Record skeleton = layers[layer + "Skeleton"];
    // A layer is skipped when both fields are absent. If just one is set the checks go on, so a
    // half-filled layer is not passed over.
    if (!dir.exists() && !skeleton.exists()) {
      continue;
    }
    const auto names = findings_.itemsOf(layers[layer + "Animations"]);
    findings_.assertThat(!names.empty(), {kind + "アニメの設定がおかしいです", info});
    Record file = findings_.loadJson(fmt::format("{}/{}.json", wordsOf(dir), wordsOf(skeleton)));
    for (Record name : names) {
      // If the skeleton file could not be loaded, each animation named for the layer becomes a
      // finding.
      findings_.assertThat(file["animations"][wordsOf(name)].exists(),
                           {kind + "アニメで指定されたアニメが存在しません", layer, name, info});
    }
  }
}

// A target must be a known character and stand among both the suspects and the characters shown
// afterwards. The three checks are independent, so one target that fails them all gives three
// findings.
void MasterDataChecker::checkNextDate(Record date) {
  assertCharacters(date["suspects"], {"suspects に存在しないキャラが含まれています", date});
  assertCharacters(date["shownCharas"], {"shownCharaIds に存在しないキャラが含まれています", date});
  for (Record target : findings_.itemsOf(date["targetCharas"])) {
    findings_.assertThat(findCharacter(target).exists(),
                         {"targetChara が指定されていません", date});
    // This compares raw JSON values, unlike the character lookup, which compares words: the number
    // 5 is not found in a list that holds the text "5".
    findings_.assertInclude(target, date["suspects"].raw(),
                            {"対象キャラが容疑者に含まれていません"});
    findings_.assertInclude(target, date["shownCharas"].raw(),
                            {"対象キャラが審議後に表示するキャラに含まれていません"});
  }
}

void MasterDataChecker::checkChoiceSet(Record set) {
  findings_.assertStr(set["choiceId"], {"choiceId", set["choiceId"]});
  findings_.assertStr(set["question"], {"question", set["choiceId"]});
  bool hasCorrect = false;
  for (Record choice : findings_.itemsOf(set["choices"])) {
    findings_.assertStr(choice["text"], {"text", choice});
    if (choice["charaIcon"].exists()) {
      // Any entry in the atlas index will do here, while the images of blanked questions must lead
      // to a number.
      findings_.assertThat(findCharaIcon(choice["charaIcon"]).exists(),
                           {"指定された選択肢のキャラアイコンが存在しません", choice});
    }
    assertCharacters(choice["targetCharaIds"],
                     {"キズナポイント上昇に指定されたキャラが存在しません", choice});
    // The reaction is required, since an absent id names no line. It is looked up in the lines of
    // the episode being checked.
    findings_.assertThat(namesLine(choice["reactionLineId"]),
                         {"選択後のセリフが存在しません", choice});
    findings_.assertNum(choice["friendPoint"], {"絆ポイントが設定されていません", choice});
    // The value must be the JSON literal true; the text "true" or the number 1 does not count.
    // Several correct choices pass, as the check below asks for at least one.
    hasCorrect = hasCorrect || choice["isCorrect"].raw() == true;
  }
  findings_.assertThat(hasCorrect, {"選択肢に正解がありません", set["choices"]});
}

void MasterDataChecker::checkBlankedQuestion(Record question) {
  findings_.assertNum(question["turnNum"], {"turnNum", question});
  findings_.assertStr(question["charaId"], {"charaId", question});
  findings_.assertThat(findCharacter(question["charaId"]).exists(),
                       {"characters.json に存在しません", question["charaId"]});
  findings_.assertStr(question["skinCombinationId"], {question});
  findings_.assertThat(namesSkinCombination(question["skinCombinationId"]),
                       {"存在しないスキン組み合わせが設定されています", question});
  // A question without blanks passes, but a blank that is listed needs at least one choice.
  for (Record blank : findings_.itemsOf(question["blankAndChoices"])) {
    const auto choices = findings_.itemsOf(blank["choices"]);
    findings_.assertThat(!choices.empty(), {"選択肢が空です", blank["choices"]});
    for (Record choice : choices) {
      findings_.assertStr(choice["text"], {"text", choice});
      if (choice["image"].exists()) {
        // findCharaIcon answers the icon's entry in the atlas index, not the name, so an unknown
        // icon is absent and fails as not being a number.
        findings_.assertNum(findCharaIcon(choice["image"]), {"image", choice});
      }
    }
  }
}

void MasterDataChecker::checkQuestionItems(Record list) {
  findings_.assertStr(list["partId"], {"partId", list});
  for (Record id : findings_.itemsOf(list["itemIds"])) {
    // Items are searched in the same episode's file, so an item that exists in another episode
    // alone is a finding.
    findings_.assertThat(namesItem(id), {"指定されたアイテムが存在しません", id, list});
  }
}

}  // namespace zq
