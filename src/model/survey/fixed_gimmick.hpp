// What happens when an object is tapped at a step of an investigation.
#pragma once

#include "model/catalogue.hpp"
#include "model/survey/survey_object.hpp"

namespace zq {

struct FixedGimmick {
  std::string objectId;
  /// Absent on a gimmick that is active at every step.
  std::optional<int> progressId;
  std::optional<std::string> lineId;
  std::optional<std::string> choiceId;
  std::optional<std::string> numberInputId;
  std::optional<std::string> imageMatchId;
  std::vector<std::string> collectableItems;
  std::optional<int> friendPoint;
  /// Completing it advances the step, or ends the part at the last one.
  bool isUpdate = false;
  bool isBackToMapPage = false;
  /// A door: it leads into this room and does nothing else.
  std::optional<std::string> nextRoomId;
  /// Null until `setSurveyObjects`.
  const SurveyObject* surveyObject = nullptr;
};

/// The gimmicks of one part.
struct FixedGimmickList {
  static FixedGimmickList read(const JsonReader& json);

  void setSurveyObjects(const SurveyObjects& objects);
  std::vector<const FixedGimmick*> findGimmicks(int progressId) const;
  std::vector<const FixedGimmick*> findGimmicksByRoomId(int progressId,
                                                        std::string_view roomId) const;
  /// The gimmick that is meant to advance this very step.
  const FixedGimmick* getUpdateGimmick(int progressId) const;

  std::string partId;
  std::vector<FixedGimmick> gimmicks;
};

struct FixedGimmickLists : Catalogue<FixedGimmickLists, FixedGimmickList> {
  using Catalogue::Catalogue;

  const FixedGimmickList* findByPartId(std::string_view id) const {
    return findBy(data, &FixedGimmickList::partId, id);
  }
};

}  // namespace zq
