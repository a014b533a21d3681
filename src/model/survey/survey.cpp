/*
 * Reads a part's steps and gives a step its own map; setMap has to run before setRooms, which
 * fills that map.
 */
#include "model/survey/survey.hpp"

namespace zq {
namespace {

Progress readProgress(const JsonReader& json) {
  return {.progressId = json["progressId"].integer(),
          .mapId = json["mapId"].text(""),
          .bgm = json["bgm"].text(""),
          .lastAction = json["lastAction"].text(""),
          .firstPosition = json["firstPosition"].maybeText(),
          .isUsableMap = json["isUsableMap"].flag()};
}

}  // namespace

void Progress::setMap(const Maps& maps) {
  const Map* found = maps.findByMapId(mapId);
  // The copy keeps setRooms from changing the catalogue's map. An unknown mapId leaves an empty
  // map, and so a step without rooms.
  map = found ? *found : Map{};
}

void Progress::setRooms(Rooms& rooms) {
  map.setRooms(rooms);
}

Survey Survey::read(const JsonReader& json) {
  return {.partId = json["partId"].text(), .progresses = json["progresses"].list(readProgress)};
}

}  // namespace zq
