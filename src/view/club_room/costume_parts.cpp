/*
 * Holds the drawing shared by the lists of costumes: stars, icons, row plates, type tabs and a
 * complete row. `drawCostumeRow` puts the smaller pieces together, and other pages may use them
 * singly. Nothing is kept here between calls; what a tap needs is captured in its callback.
 */
#include "view/club_room/costume_parts.hpp"

#include "model/character.hpp"
#include "model/item_bag.hpp"
#include "view/button.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

constexpr int MAX_RARITY = 3;

void addLevelButton(View& line, double x, const Costume& costume, int point,
                    Callback<const Costume&> onTapLevelUp) {
  ButtonOptions button{.x = x, .width = 210, .fontSize = 20};
  // The costume must have a highest level, which `drawCostumeRow` checks before it comes here. The
  // story button stays until the level reached with `point` equals that highest one.
  if (costume.getCostumeLevel(point).level < costume.getMaxLevel()->level) {
    button.label = line.tr("ストーリー開放");
    // The costume is captured by value, so the tap does not depend on the list it was drawn from.
    button.onTap = [=] { onTapLevelUp(costume); };
    line.addButton("3x3_btn_ok_pink.png", button);
  } else {
    button.label = line.tr("ストーリー開放済み");
    button.labelColor = BLACK;
    button.onTap = [&line] {
      line.ui.modal.showNotice(line.scope(), line.tr("この衣装はすでにストーリー解放済みです"));
    };
    line.addButton("3x3_btn_ok_blue.png", button);
  }
}

}  // namespace

std::string rarityStars(int rarity) {
  std::string stars;
  // The string has three stars whatever the rarity: 0 gives "☆☆☆", and anything above 3 gives
  // "★★★".
  for (int step = 1; step <= MAX_RARITY; ++step) {
    stars += step <= rarity ? "★" : "☆";
  }
  return stars;
}

Image& addCostumeIcon(View& parent, CostumeType type, const Placement& placement) {
  // Indexed by the enum's value, so the order must follow `CostumeType`, and a new type needs a
  // frame here.
  constexpr std::array FRAMES = {"hair_basic", "costume_basic", "acce_basic"};
  return parent.addFrame(atlas::COSTUME_ICON, FRAMES[static_cast<size_t>(type)], placement);
}

Image& addDeformedIcon(View& parent, const Character& chara, const Placement& placement) {
  return parent.addFrame(atlas::CHARA_ICON, chara.icon.value_or("") + "_deformed", placement);
}

View& addRowPlate(Row& row, std::string_view sheet) {
  View& line = row.addGroup(0, row.centerY);
  // Four less than the row's height, so that neighbouring plates do not touch: a row of 120 gets a
  // plate of 116.
  line.addPanel(sheet, {.x = row.centerX, .width = row.size.width, .height = row.size.height - 4});
  return line;
}

TabBar& addCostumeTypeTabs(View& parent, Vec2 position,
                           Callback<std::optional<CostumeType>> listener) {
  std::vector<Tab> tabs;
  // The label serves as the tab's id too, so no two types may share a name. Only the tab without a
  // type starts selected.
  const auto addTab = [&](const char* label, std::optional<CostumeType> type) {
    tabs.push_back({.id = label,
                    .label = label,
                    .onPress = [=] { listener(type); },
                    .selected = !type,
                    .fontSize = 20});
  };
  addTab("全て", std::nullopt);
  for (const CostumeType type : COSTUME_TYPES) {
    addTab(nameOf(type), type);
  }
  return parent.add<RoundedRectTabBar>(
      {.x = position.x, .y = position.y, .width = 560, .height = 40, .buttons = tabs});
}

void drawCostumeRow(Row& row, const Costume& costume, const Character& chara, const CostumeBag& bag,
                    const CostumeRowOptions& options) {
  const bool isOwned = bag.howManyNumber(costume.costumeId) > 0;
  const double right = row.size.width;
  // A costume without levels has no highest one, and so no button.
  const bool hasLevelButton = !options.hideLevel && costume.getMaxLevel();

  View& plate = addRowPlate(row);
  addCostumeIcon(plate, costume.costumeType, {.x = 150, .scale = 0.8});
  plate.addText(rarityStars(costume.rarity),
                {.x = 200, .y = -20, .fontSize = 20, .color = colors::yellow, .anchorX = 0});
  // The name gives way to the level button: in a row 1000 wide it gets 490 with the button and 710
  // without.
  plate.addText(costume.name, {.x = 200,
                               .y = 14,
                               .fontSize = 24,
                               .maxWidth = right - (hasLevelButton ? 510 : 290),
                               .anchorX = 0});

  // A second group above the plate, because the tint for a costume not owned darkens the plate
  // alone. The wearer, the buttons and the lock keep their full colour.
  View& line = row.addGroup(0, row.centerY);
  addDeformedIcon(line, chara, {.x = 75, .scale = 0.35});
  line.addFrameButton(atlas::COMMON, "btn_info",
                      {.x = right - 50, .onTap = [=] { options.onTapCostumeDetail(costume); }});
  if (hasLevelButton) {
    // A costume that is not in the bag counts as having 0 points.
    const CostumePackage* package = bag.findByCostumeId(costume.costumeId);
    addLevelButton(line, right - 195, costume, package ? package->point : 0,
                   options.onTapLevelUpCostume);
  }
  if (!isOwned) {
    // `hideLock` takes away only the dimming and the lock; the row still answers the tap.
    row.setOnTap([=] { options.onTapNotOwnCostume(costume); });
    if (!options.hideLock) {
      plate.tint = 0.4;
      line.addFrame(atlas::COMMON, "icon_lock", {.x = 30, .scale = 0.7});
    }
  }
}

}  // namespace zq
