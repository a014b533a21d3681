// The popup in which several souvenirs are counted out for one gift.
#pragma once

#include "model/chara_level_actor.hpp"
#include "view/club_room/present_rows.hpp"
#include "view/common_popup.hpp"

namespace zq {

class PresentSelectPopup : public CommonPopup {
public:
  /// What it points at must last while the popup is up.
  struct Request {
    const Character* character = nullptr;
    const PresentBag* presentBag = nullptr;
    const CharaLevelActor* charaLevelActor = nullptr;
    const KizunaEvent* kizunaEvent = nullptr;
    /// A count that was set back to 0 is still in the map.
    Callback<const PresentsNum&> onPresent;
    Callback<> onTapGachaBtn;
    Callback<> onTapExchangeBtn;
    Callback<> onHidden;
  };

  explicit PresentSelectPopup(Ui& ui);

  void show(Request request);
  void hide();
  /// Reads the bag again.
  void setPresentTable();

  int getSelectPresentNum(const std::string& presentId) const;
  int getSumPresentNum() const;

private:
  void setPresentNum();
  void give();

  const Presents presents_ = Presents::load(ui.files);
  Request request_;
  PresentsNum choice_;

  Text& title_ = fg.addText("", {.x = -200, .y = -278, .fontSize = 26, .maxWidth = 700});
  TableView& list_ = fg.add<TableView>({.x = -200, .y = -35, .width = 720, .height = 420});
  View& howToGet_ = fg.addGroup(-180, -230);
  Text& nextReward_ = fg.addText("", {.x = 365, .y = -160, .fontSize = 24, .maxWidth = 360});
  Text& points_ = fg.addText(
      "", {.x = 365, .y = -60, .fontSize = 28, .maxWidth = 360, .color = colors::yellow});
};

}  // namespace zq
