// The rooms of an episode's investigations and their places on the floor maps.
#pragma once

#include "model/catalogue.hpp"
#include "model/survey/fixed_gimmick.hpp"

namespace zq {

struct Room {
  static Room read(const JsonReader& json);

  void setFixedGimmicks(std::vector<const FixedGimmick*> gimmicks) {
    fixedGimmicks = std::move(gimmicks);
  }
  /// The characters of its active gimmicks; one who has two is listed twice.
  std::vector<const Character*> getCharactersInRoom() const;

  std::string roomId;
  /// The folder of the atlas that holds its objects.
  std::string imageDir;
  std::string name;
  std::string pageImage;
  std::string bgm;
  /// The room from which a sub-room is entered.
  std::optional<std::string> prevRoomId;
  std::optional<std::string> baseRoomId;
  /// The gimmicks that are active at the current step.
  std::vector<const FixedGimmick*> fixedGimmicks;
  bool isShowOnMap = false;
};

/// A place on a floor map.
struct BaseRoom {
  static BaseRoom read(const JsonReader& json);

  std::string baseRoomId;
  std::string roomIcon;
  std::string roomTitle;
  int floor = 0;
};

struct Rooms : Catalogue<Rooms, Room> {
  using Catalogue::Catalogue;

  enum Floor { FLOOR1 = 1, FLOOR2, FLOOR3, TOWN };

  Room* findByRoomId(std::string_view id) { return findBy(data, &Room::roomId, id); }
  const Room* findByRoomId(std::string_view id) const { return findBy(data, &Room::roomId, id); }

  void setBaseRoomsData(const JsonReader& file);
  std::vector<const BaseRoom*> findRoomsByFloor(int floor) const;
  /// Nothing for a room that has no place on the map.
  std::optional<int> getFloorByRoomId(std::string_view roomId) const;
  /// The room's own characters, then those of its sub-rooms, depth first.
  std::vector<const Character*> getCharactersInRoom(std::string_view roomId) const;

  std::vector<BaseRoom> baseRooms;
};

}  // namespace zq
