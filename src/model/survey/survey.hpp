// The steps of an episode's investigations.
#pragma once

#include "model/catalogue.hpp"
#include "model/survey/map.hpp"

namespace zq {

/// One step of an investigation.
struct Progress {
  void setMap(const Maps& maps);
  void setRooms(Rooms& rooms);
  /// The rooms that can be entered at this step.
  const std::vector<Room*>& getRooms() const { return map.rooms; }

  int progressId = 0;
  std::string mapId;
  std::string bgm;
  /// The objective that the header shows.
  std::string lastAction;
  /// The room that is entered directly when the step does not use the map.
  std::optional<std::string> firstPosition;
  bool isUsableMap = false;
  /// Empty until `setMap`.
  Map map;
};

struct Survey {
  static Survey read(const JsonReader& json);

  const Progress* findByProgressId(int id) const {
    return findBy(progresses, &Progress::progressId, id);
  }
  const Progress& getLastProgress() const { return progresses.back(); }

  std::string partId;
  std::vector<Progress> progresses;
};

struct Surveys : Catalogue<Surveys, Survey> {
  using Catalogue::Catalogue;

  const Survey* findByPartId(std::string_view id) const {
    return findBy(data, &Survey::partId, id);
  }
};

}  // namespace zq
