// The popup in which a character is picked from a grid.
#pragma once

#include "view/common_popup.hpp"

namespace zq {

class ScrollView;
struct Character;

/// Six to a row. Its close button only calls `onTapClose`.
class CharaSelector : public Popup {
public:
  struct Options {
    std::string titleStr;
    std::string message;
    double panelWidth = 1160;
    double panelHeight = 600;
    double panelX = 0;
    double panelY = -10;
    bool shownClose = false;
    std::optional<double> closeButtonX;
    std::optional<double> closeButtonY;
    bool hideDetail = false;
    bool hideQuestionIcon = false;
    double charaAreaY = 20;
    double charaAreaHeight = 500;
    Color bgColor = DIMMING;
  };

  struct Content {
    std::vector<const Character*> characters;
    Callback<const Character&> onSelectCharacter;
    Callback<const Character&> onTapCharacterDetail;
    Callback<> onTapQuestionIcon;
  };

  struct Cell {
    const Character& chara;
    /// The icon lies at y 34 in it.
    View& view;
    NineSlice& frame;
    Image& icon;
  };

  CharaSelector(Ui& ui, const Options& options);

  void show(Content content, const PopupTransition& transition = {});
  /// The cells go when the fade ends.
  void hide(const PopupTransition& transition = {});
  /// Makes every cell again.
  void update();

  const std::vector<Cell>& charaIcons() const { return charaIcons_; }

  NineSlice& panel;
  Text& messageText;
  Callback<> onTapClose;
  /// For adding marks of one's own to each new cell.
  Callback<const Cell&> onCellMade;

private:
  void insertCharacter(const Character& chara);
  void removeCells();

  ScrollView& characterArea_;
  View& cells_;
  Text& emptyText_;
  bool hideDetail_;
  Content content_;
  std::vector<Cell> charaIcons_;
};

}  // namespace zq
