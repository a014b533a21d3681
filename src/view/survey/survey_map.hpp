// The floor plans from which an investigation's rooms are entered.
#pragma once

#include "view/view.hpp"

namespace zq {

class TabBar;
struct BaseRoom;
struct Room;
struct Rooms;

/// Only floors with an open place have a tab. It remembers its floor from one showing to the next.
class SurveyMap : public View {
public:
  struct Showing {
    const Rooms* rooms = nullptr;
    /// The rooms that the current step opens.
    std::vector<Room*> openRooms;
    Callback<const Room&> onSelect;
    /// Every time a floor is drawn.
    Callback<int> onChangeFloor;
  };

  using View::View;

  void show(Showing showing);
  void hide();

  /// Selects the floor's tab as a tap would.
  void setFloorOnKey(int floor);
  int getNowFloor() const { return floor_; }
  bool isLockFloor(int floor) const;

private:
  void setFloor(int floor);
  const Room* findOpenRoom(const BaseRoom& place) const;
  void addPlace(const BaseRoom& place);
  void addCharacterIcons(const Room& room, Vec2 center);

  Image& bg_ =
      addImage("image/ui/bg/survey.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  View& floorArea_ = addGroup();
  Weak<TabBar> tabBar_;
  Showing showing_;
  int floor_ = 1;
};

}  // namespace zq
