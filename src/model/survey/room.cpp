/*
 * Reads rooms and their places on the floor maps, and answers which floor a room is on and who is
 * in it. The places are loaded separately, so floor lookups find nothing until setBaseRoomsData
 * has run. Character lookups see just the gimmicks that setFixedGimmicks last gave to each room.
 */
#include "model/survey/room.hpp"

namespace zq {

Room Room::read(const JsonReader& json) {
  return {.roomId = json["roomId"].text(""),
          .imageDir = json["imageDir"].text(""),
          .name = json["name"].text(""),
          .pageImage = json["pageImage"].text(""),
          .bgm = json["bgm"].text(""),
          .prevRoomId = json["prevRoomId"].maybeText(),
          .baseRoomId = json["baseRoomId"].maybeText()};
}

std::vector<const Character*> Room::getCharactersInRoom() const {
  std::vector<const Character*> characters;
  for (const FixedGimmick* gimmick : fixedGimmicks) {
    // Each gimmick here needs its survey object; findGimmicksByRoomId ensures that by leaving out
    // those without one.
    std::ranges::copy(gimmick->surveyObject->characters, std::back_inserter(characters));
  }
  return characters;
}

BaseRoom BaseRoom::read(const JsonReader& json) {
  return {.baseRoomId = json["baseRoomId"].text(""),
          .roomIcon = json["roomIcon"].text(""),
          .roomTitle = json["roomTitle"].text(""),
          .floor = json["floor"].integer(0)};
}

void Rooms::setBaseRoomsData(const JsonReader& file) {
  baseRooms = file["data"].list(BaseRoom::read);
}

std::vector<const BaseRoom*> Rooms::findRoomsByFloor(int floor) const {
  return selectIf(baseRooms, [&](const BaseRoom& room) { return room.floor == floor; });
}

std::optional<int> Rooms::getFloorByRoomId(std::string_view roomId) const {
  const Room* room = findByRoomId(roomId);
  const BaseRoom* base =
      room ? findBy(baseRooms, &BaseRoom::baseRoomId, room->baseRoomId) : nullptr;
  return base ? std::optional(base->floor) : std::nullopt;
}

std::vector<const Character*> Rooms::getCharactersInRoom(std::string_view roomId) const {
  std::vector<const Character*> characters;
  std::vector<const Room*> visited;
  // The lambda takes itself as an argument because it cannot use its own name while its type is
  // still being deduced.
  const auto visit = [&](const auto& visitNext, const Room& room) -> void {
    visited.push_back(&room);
    std::ranges::copy(room.getCharactersInRoom(), std::back_inserter(characters));
    for (const Room& other : data) {
      // The visited list ends loops: if A is entered from B and B from A, a start at A lists A,
      // then B, and stops there.
      if (other.prevRoomId == room.roomId && !contains(visited, &other)) {
        visitNext(visitNext, other);
      }
    }
  };
  if (const Room* room = findByRoomId(roomId)) {
    visit(visit, *room);
  }
  return characters;
}

}  // namespace zq
