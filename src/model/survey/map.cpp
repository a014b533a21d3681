/*
 * Reads a map's room list and turns its ids into pointers into the shared Rooms, whose elements
 * must then stay where they are.
 */
#include "model/survey/map.hpp"

#include "core/log.hpp"

namespace zq {

Map Map::read(const JsonReader& json) {
  const auto readEntry = [](const JsonReader& entry) {
    return Entry{entry["roomId"].text(""), entry["isShowOnMap"].flag()};
  };
  return {.mapId = json["mapId"].text(""), .roomSet = json["roomSet"].list(readEntry)};
}

void Map::setRooms(Rooms& allRooms) {
  rooms.clear();
  for (const Entry& entry : roomSet) {
    if (Room* room = allRooms.findByRoomId(entry.roomId)) {
      // The flag is written to the shared room itself, so the last map that lists the room decides
      // it.
      room->isShowOnMap = entry.isShowOnMap;
      rooms.push_back(room);
    } else {
      log::warn("指定された部屋が見つかりません", entry.roomId);
    }
  }
}

}  // namespace zq
