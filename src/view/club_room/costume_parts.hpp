// The pieces from which every list of costumes is drawn.
#pragma once

#include "model/costume.hpp"
#include "view/widget/tab_bar.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class CostumeBag;
struct Character;

/// "★★☆"
std::string rarityStars(int rarity);
Image& addCostumeIcon(View& parent, CostumeType type, const Placement& placement);
Image& addDeformedIcon(View& parent, const Character& chara, const Placement& placement);
/// A panel across the row, and a group whose origin is the middle of the row's left edge.
View& addRowPlate(Row& row, std::string_view sheet = "3x3_story_popup.png");

/// The tabs "全て" and one for each type. The listener hears no type for "全て".
TabBar& addCostumeTypeTabs(View& parent, Vec2 position,
                           Callback<std::optional<CostumeType>> listener);

struct CostumeRowOptions {
  bool hideLevel = false;
  bool hideLock = false;
  Callback<const Costume&> onTapNotOwnCostume;
  Callback<const Costume&> onTapCostumeDetail;
  Callback<const Costume&> onTapLevelUpCostume;
};

/// A costume with its wearer, its stars, and the buttons for its stories and its details.
void drawCostumeRow(Row& row, const Costume& costume, const Character& chara, const CostumeBag& bag,
                    const CostumeRowOptions& options);

}  // namespace zq
