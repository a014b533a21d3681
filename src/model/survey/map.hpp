// Which rooms are open at a step of an investigation.
#pragma once

#include "model/catalogue.hpp"
#include "model/survey/room.hpp"

namespace zq {

struct Map {
  struct Entry {
    std::string roomId;
    bool isShowOnMap = false;
  };

  static Map read(const JsonReader& json);

  /// Finds the rooms of `roomSet`, leaving out those that do not exist.
  void setRooms(Rooms& allRooms);
  const std::vector<Room*>& getRooms() const { return rooms; }

  std::string mapId;
  std::vector<Entry> roomSet;
  std::vector<Room*> rooms;
};

struct Maps : Catalogue<Maps, Map> {
  using Catalogue::Catalogue;

  const Map* findByMapId(std::string_view id) const { return findBy(data, &Map::mapId, id); }
};

}  // namespace zq
