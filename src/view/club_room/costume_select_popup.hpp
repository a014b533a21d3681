// The locker room's page: a character and the costumes to dress them in.
#pragma once

#include "view/club_room/costume_parts.hpp"
#include "view/club_room/dressed_chara.hpp"

namespace zq {

class CostumeSelectPopup : public View {
public:
  CostumeSelectPopup(Ui& ui, Callback<const Costume&> onSelectCostume);

  /// Also draws the character and the worn marks anew; the list keeps its tab and its place.
  void show(const Character& chara, Costumes::List costumes);
  void hide();

private:
  DressedChara& addRoom();
  void reloadCostumeTable();
  void drawRow(Row& row, const Costume& costume);

  Callback<const Costume&> onSelectCostume_;
  const Character* chara_ = nullptr;
  Costumes::List costumes_;
  std::optional<CostumeType> filter_;
  DressedChara& figure_ = addRoom();
  TableView& list_ = add<TableView>({.x = 240, .y = 42, .width = 700, .height = 376});
};

}  // namespace zq
