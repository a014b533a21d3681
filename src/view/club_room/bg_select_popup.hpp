// The popup in which the club room's background is chosen.
#pragma once

#include "model/club_room/bg.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class ItemBag;

class BgSelectPopup : public TitledPopup {
public:
  // Needed only during `show`, which copies the callbacks and the id and reads the bag while
  // building the captions.
  struct Request {
    std::vector<const Bg*> bgs;
    std::string selectedBgId;
    const ItemBag& itemBag;
    Callback<const std::string&> onTapDecide;
    Callback<> onHidden;
  };

  explicit BgSelectPopup(Ui& ui);

  void show(const Request& request);
  void hide();

private:
  // What `select` needs to restyle a column. The references point into `list_`, so a record
  // mustn't outlast its column there.
  struct Column {
    std::string bgId;
    NineSlice& frame;
    Text& caption;
  };

  void addColumn(const Bg& background, const ItemBag& itemBag);
  void select(const std::string& bgId);
  void removeColumns();

  // Follows each tap, before anything is confirmed.
  std::string selectedBgId_;
  Callback<const std::string&> onTapDecide_;
  Callback<> onHidden_;
  std::vector<Column> columns_;
  HorizontalTableView& list_ =
      fg.add<HorizontalTableView>({.y = -20, .width = 1110, .height = 240});
};

}  // namespace zq
