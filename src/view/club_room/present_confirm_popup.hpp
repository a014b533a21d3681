// How many of one souvenir to give, and what that would bring.
#pragma once

#include "model/chara_level_actor.hpp"
#include "view/bond/level_row.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class CountDropdown;
struct Present;

class PresentConfirmPopup : public TitledPopup {
public:
  /// What it points at must last while the popup is up.
  struct Request {
    const KizunaEvent* kizunaEvent = nullptr;
    const Present* present = nullptr;
    /// The count held.
    int number = 0;
    Callback<int> onTapPresentBtn;
  };

  PresentConfirmPopup(Ui& ui, const CharaLevelActor& actor, BondCatalogues catalogues);

  void show(Request request);
  void hide();

private:
  void listLevels();
  void setPresentNumber(int count);
  FriendPoint worthOf(int count) const;
  void confirm();

  const CharaLevelActor& actor_;
  const BondCatalogues catalogues_;
  Request request_;

  Text& eventName_ = fg.addText("", {.x = -300, .y = -212, .fontSize = 26, .maxWidth = 520});
  TableView& levels_ = fg.add<TableView>({.x = -300, .y = 42, .width = 560, .height = 390});
  View& souvenir_ = fg.addGroup(110, -200);
  NineSlice& previewFrame_ = fg.addPanel("3x3_selecting_frame_blue.png", {290, 20, 540, 170});
  Text& preview_ = fg.addText("", {.x = 80, .y = 20, .fontSize = 28, .anchorX = 0});
  CountDropdown* counts_ = nullptr;
};

}  // namespace zq
