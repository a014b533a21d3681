/*
 * Reads a part's gimmicks, ties each to its object and picks those that count at a step or in a
 * room. setSurveyObjects has to run before a lookup by room, because a gimmick knows its room only
 * through its object. The lookups return pointers into the gimmicks vector, which stay valid only
 * while that vector is neither changed nor moved.
 */
#include "model/survey/fixed_gimmick.hpp"

#include "core/log.hpp"

namespace zq {
namespace {

FixedGimmick readGimmick(const JsonReader& json) {
  return {.objectId = json["objectId"].text(""),
          .progressId = json["progressId"].maybeInteger(),
          .lineId = json["lineId"].maybeText(),
          .choiceId = json["choiceId"].maybeText(),
          .numberInputId = json["numberInputId"].maybeText(),
          .imageMatchId = json["imageMatchId"].maybeText(),
          .collectableItems = json["collectableItems"].texts(),
          .friendPoint = json["friendPoint"].maybeInteger(),
          .isUpdate = json["isUpdate"].flag(),
          .isBackToMapPage = json["isBackToMapPage"].flag(),
          .nextRoomId = json["nextRoomId"].maybeText()};
}

}  // namespace

FixedGimmickList FixedGimmickList::read(const JsonReader& json) {
  return {.partId = json["partId"].text(), .gimmicks = json["gimmicks"].list(readGimmick)};
}

void FixedGimmickList::setSurveyObjects(const SurveyObjects& objects) {
  for (FixedGimmick& gimmick : gimmicks) {
    // The pointer leads into objects, which has to outlive this list. A gimmick without a match
    // gets null and is later left out of every room.
    gimmick.surveyObject = objects.findByObjectId(gimmick.objectId);
    if (!gimmick.surveyObject) {
      log::warn("ギミックに紐付けるオブジェクトが存在しません", gimmick.objectId);
    }
  }
}

std::vector<const FixedGimmick*> FixedGimmickList::findGimmicks(int progressId) const {
  return selectIf(gimmicks, [&](const FixedGimmick& gimmick) {
    return !gimmick.progressId || gimmick.progressId == progressId;
  });
}

std::vector<const FixedGimmick*> FixedGimmickList::findGimmicksByRoomId(
    int progressId, std::string_view roomId) const {
  std::vector<const FixedGimmick*> inRoom;
  for (const FixedGimmick* gimmick : findGimmicks(progressId)) {
    if (!gimmick->surveyObject) {
      log::warn("ギミックとオブジェクトが紐付いていません", gimmick->objectId);
    } else if (gimmick->surveyObject->roomId == roomId) {
      inRoom.push_back(gimmick);
    }
  }
  return inRoom;
}

const FixedGimmick* FixedGimmickList::getUpdateGimmick(int progressId) const {
  return findIf(gimmicks, [&](const FixedGimmick& gimmick) {
    // An absent progressId equals no number, so a gimmick that is active at every step is not
    // found here even when isUpdate is set.
    return gimmick.isUpdate && gimmick.progressId == progressId;
  });
}

}  // namespace zq
