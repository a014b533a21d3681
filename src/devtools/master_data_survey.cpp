// The checker's rules for investigations.
#include <nlohmann/json.hpp>

#include "devtools/master_data_checker.hpp"

namespace zq {

// Checks the master data of investigations: steps, rooms, maps, objects and gimmicks. Every broken
// rule goes to the shared findings_ together with the record it was found in, and checking then
// carries on, so one pass can report several. Ids are looked up among the episode's other records,
// images among sprite frames, backgrounds and music among the asset files. Where a later check
// needs a value, the result of an earlier assertion or a test of the value guards it.
void MasterDataChecker::checkBaseRoom(Record room) {
  findings_.assertThat(room["baseRoomId"].exists(), {"roomIdが設定設定されていません", room});
  if (findings_.assertThat(room["roomIcon"].exists(), {"roomIconが設定されていません", room})) {
    findings_.assertThat(frameIndexOf("image/ui/survey/survey")[wordsOf(room["roomIcon"])].exists(),
                         {"スプライトシートに存在しません", room});
  }
}

void MasterDataChecker::checkGimmickList(Record list) {
  const auto gimmicks = findings_.itemsOf(list["gimmicks"]);
  findings_.assertThat(!gimmicks.empty(), {"ギミックの数が少ないです", "0"});
  // An empty list has just been reported and simply leaves this loop nothing to do.
  for (Record gimmick : gimmicks) {
    checkGimmick(gimmick);
  }
}

void MasterDataChecker::checkGimmick(Record gimmick) {
  Record objectId = gimmick["objectId"];
  Record lineId = gimmick["lineId"];
  Record nextRoomId = gimmick["nextRoomId"];
  findings_.assertNum(gimmick["progressId"], {"progressId", gimmick});
  findings_.assertStr(objectId, {"objectId", objectId, gimmick});
  findings_.assertThat(findInEpisode("objects", "objectId", objectId).exists(),
                       {"オブジェクトが存在しません", gimmick});
  // A gimmick must lead somewhere: to a line, to a room, or to both. Each one that is present is
  // then checked by itself, so a gimmick with only nextRoomId gets no finding about its lineId.
  findings_.assertThat(lineId.exists() || nextRoomId.exists(), {"セリフIDがありません", gimmick});
  if (lineId.exists()) {
    findings_.assertStr(lineId, {"lineId", gimmick});
    findings_.assertThat(namesLine(lineId), {"存在しないセリフを設定しています", gimmick});
  }
  if (nextRoomId.exists()) {
    findings_.assertThat(namesRoom(nextRoomId), {"存在しない部屋を移動先に指定しています"});
  }
  for (Record id : findings_.itemsOf(gimmick["collectableItems"])) {
    findings_.assertThat(namesItem(id), {"存在しないアイテムを設定しています", id, gimmick});
  }
}

void MasterDataChecker::checkMap(Record map) {
  findings_.assertStr(map["mapId"], {});
  for (Record entry : findings_.itemsOf(map["roomSet"])) {
    findings_.assertStr(entry["roomId"], {"roomId", entry});
    findings_.assertThat(namesRoom(entry["roomId"]), {"指定された部屋は存在しません", entry});
  }
}

void MasterDataChecker::checkObject(Record object) {
  findings_.assertStr(object["objectId"], {"objectId", object});
  findings_.assertStr(object["roomId"], {"roomId", object});
  Record room = findInEpisode("rooms", "roomId", object["roomId"]);
  if (object["roomId"].exists()) {
    findings_.assertThat(room.exists(), {"存在しない部屋が設定されています", object});
  }
  // The frames depend on the room found above. Without them, or when image is not text, the frame
  // check is skipped, so an unknown room does not also produce a finding about the picture.
  if (Record frames = objectFramesOf(room); frames.exists() && object["image"].isText()) {
    findings_.assertThat(frames[frameNameOf(object["image"])].exists(),
                         {"オブジェクト画像が存在しません", object});
  }
  assertCharacters(object["charaIds"], {"存在しないキャラを設定しています", object});
}

void MasterDataChecker::checkRoom(Record room) {
  for (const char* field : {"roomId", "imageDir", "name", "bgm", "pageImage"}) {
    findings_.assertStr(room[field], {field});
  }
  // The loop has already reported a field that is not a string. The isText tests here and below
  // keep such a value out of the lookups and paths; a bgm of "a.mp3" is looked for as
  // "audio/bgm/a.mp3".
  if (room["imageDir"].isText()) {
    findings_.assertThat(objectFramesOf(room).exists(),
                         {"ギミックオブジェクトのパスが正しく設定できていません", room});
  }
  if (room["pageImage"].isText()) {
    findings_.assertExist("image/bg/" + room["pageImage"].text(), {"背景画像が存在しません", room});
  }
  if (room["bgm"].isText()) {
    findings_.assertExist("audio/bgm/" + room["bgm"].text(), {"部屋のBGMが存在しません", room});
  }
}

void MasterDataChecker::checkSurvey(Record survey) {
  findings_.assertStr(survey["partId"], {"partId", survey});
  const auto steps = findings_.itemsOf(survey["progresses"]);
  findings_.assertThat(!steps.empty(), {"調査内容が空です", survey});
  for (Record step : steps) {
    // A step does not hold its part's id, so the two are joined in one record for the findings to
    // show.
    const JsonReader info({{"partId", survey["partId"].raw()}, {"progress", step.raw()}}, "step");
    findings_.assertNum(step["progressId"], {"progressId", info});
    findings_.assertStr(step["lastAction"], {"lastAction", info});
    if (findings_.assertStr(step["bgm"], {"bgm", info})) {
      findings_.assertExist("audio/bgm/" + step["bgm"].text(), {info});
    }
    // A step may leave firstPosition out; only one that is given has to name a room.
    if (step["firstPosition"].exists()) {
      findings_.assertThat(namesRoom(step["firstPosition"]),
                           {"firstPosition が設定されていません", info});
    }
    findings_.assertStr(step["mapId"], {"mapId", info});
    findings_.assertThat(findInEpisode("maps", "mapId", step["mapId"]).exists(),
                         {"指定された mapId の部屋は存在しません", step["mapId"], info});
  }
}

}  // namespace zq
