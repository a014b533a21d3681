/*
 * Draws one floor at a time under a row of tabs. show() stores its data in showing_, builds the
 * tabs and selects one, and that selection leads to setFloor(), which redraws floorArea_ and
 * reports the floor. Rooms opened by the current step can be entered; the other places are drawn
 * locked. floor_ survives hide(), which is how the map returns to it.
 */
#include "view/survey/survey_map.hpp"

#include "extension/transition.hpp"
#include "model/character.hpp"
#include "model/survey/room.hpp"
#include "util/image_sheet.hpp"
#include "view/modal.hpp"
#include "view/widget/tab_bar.hpp"

namespace zq {

void SurveyMap::show(Showing showing) {
  hide();
  // Must be set before the tabs are built, since isLockFloor() reads it.
  showing_ = std::move(showing);
  std::vector<Tab> tabs;
  for (int floor = Rooms::FLOOR1; floor <= Rooms::TOWN; ++floor) {
    if (!isLockFloor(floor)) {
      // The id is the floor number as text, the same form that selectTab() is given later. Odd
      // floors use tab_a and even ones tab_b, so the look alternates.
      tabs.push_back({.id = std::to_string(floor),
                      .makeLabel = [floor](View& tab) -> DisplayObject& {
                        return tab.addFrame(atlas::SURVEY, fmt::format("{}f_ja", floor));
                      },
                      .onPress = [this, floor] { setFloor(floor); },
                      .sheetPath = atlas::SURVEY,
                      .imagePath = floor % 2 == 1 ? "tab_a" : "tab_b"});
    }
  }
  // With nothing open there is neither a tab bar nor a floor plan, and setFloorOnKey() has no
  // effect.
  if (tabs.empty()) {
    return;
  }
  constexpr TabColors COLORS{.on = Color::rgb(255, 38, 128), .off = 0.6};
  tabBar_ = add<CustomImageTabBar>({.y = 224,
                                    .width = 900,
                                    .height = 30,
                                    .gapX = 2,
                                    .buttons = tabs,
                                    .fillColor = COLORS,
                                    .labelColor = COLORS});
  // Falls back to the first tab when the remembered floor is locked: with floor_ at 3 and tabs
  // only for 1 and 2, floor 1 is drawn.
  tabBar_->selectTab(isLockFloor(floor_) ? tabs.front().id : std::to_string(floor_));
}

void SurveyMap::hide() {
  floorArea_.removeChildren();
  tabBar_.remove();
}

void SurveyMap::setFloorOnKey(int floor) {
  if (tabBar_) {
    tabBar_->selectTab(std::to_string(floor));
  }
}

bool SurveyMap::isLockFloor(int floor) const {
  // A floor without any places counts as locked too, since none_of is true for an empty range.
  return std::ranges::none_of(showing_.rooms->findRoomsByFloor(floor),
                              [this](const BaseRoom* place) { return findOpenRoom(*place); });
}

void SurveyMap::setFloor(int floor) {
  floor_ = floor;
  floorArea_.removeChildren();
  floorArea_.addPositioned(atlas::SURVEY, fmt::format("map{}_bg.png", floor));
  for (const BaseRoom* place : showing_.rooms->findRoomsByFloor(floor)) {
    addPlace(*place);
  }
  showing_.onChangeFloor(floor);
}

const Room* SurveyMap::findOpenRoom(const BaseRoom& place) const {
  // The list holds pointers, so a match is a pointer to a pointer. Null means that the place is
  // not open now.
  const auto* found = findBy(showing_.openRooms, &Room::baseRoomId, place.baseRoomId);
  return found ? *found : nullptr;
}

void SurveyMap::addPlace(const BaseRoom& place) {
  Image& icon = floorArea_.addPositioned(atlas::SURVEY, place.roomIcon);
  if (const Room* room = findOpenRoom(place)) {
    const Image& title = floorArea_.addPositioned(atlas::SURVEY, place.roomTitle);
    addCharacterIcons(*room, {title.x, title.y - 90});
    icon.setOnTap([this, room] { showing_.onSelect(*room); });
  } else {
    icon.tint = 0.3;
    floorArea_.addFrame(atlas::COMMON, "icon_lock_map.png", {icon.x, icon.y});
    icon.setOnTap([this] { ui.modal.showNotice(scope(), tr("ここには現在入れないようだ…。")); });
  }
}

void SurveyMap::addCharacterIcons(const Room& room, Vec2 center) {
  auto characters = showing_.rooms->getCharactersInRoom(room.roomId);
  // Characters without an icon are dropped before the layout, so they leave no gaps and the icon
  // below can be dereferenced.
  std::erase_if(characters, [](const Character* chara) { return !chara->icon; });
  for (int i = 0; i < sizeOf(characters); ++i) {
    const auto [red, green, blue] = characters[i]->color;
    // Spaces the icons 70 apart around the centre: two stand at -35 and 35, three at -70, 0 and
    // 70.
    View& icon =
        floorArea_.addGroup(center.x + 70 * (i - (sizeOf(characters) - 1) / 2.0), center.y);
    icon.addFrame(atlas::CHARA_ICON, *characters[i]->icon, {.scale = 0.4})
        .applyMask(ui.sheets.getImage("image/ui/mask/chara_icon_frame_mask.png"), 2.5);
    icon.addFrame(atlas::SURVEY, "chara_icon_frame", {.color = Color::rgb(red, green, blue)});
    // The delays run 300, 600, 100 and so on in milliseconds, so neighbours do not bob in step.
    loop(icon, {.y = center.y + 6,
                .time = 800ms,
                .delay = Duration((i + 1) * 300 % 800),
                .easing = inOutQuad});
  }
}

}  // namespace zq
