// The popup with a title plate at its top left, and a list.
#pragma once

#include "view/common_popup.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

/// Its close button only calls `onTapClose`: the view built on it does the hiding.
class TitledPopup : public Popup {
public:
  struct Options {
    std::string title = "タイトルタイトルタイトル";
    double panelWidth = 1160;
    double panelHeight = 540;
    double panelX = 0;
    double panelY = -20;
    std::string bgSheet = NEON_PANEL;
    std::optional<double> closeButtonX;
    std::optional<double> closeButtonY;
    Color bgColor = DIMMING;
    bool hideClose = false;
    bool hideQuestionIcon = false;
    bool hideTableView = false;
    bool hideInfoIcon = false;
    std::optional<double> tableHeight;
    std::optional<double> tableY;
  };

  TitledPopup(Ui& ui, const Options& options);

  void setTitle(std::string title) { titleText.setText(std::move(title)); }

  NineSlice& panel;
  Text& titleText;
  Button& closeButton;
  TableView& tableView;
  Callback<> onTapClose;
  Callback<> onTapQuestionIcon;

private:
  Text& addTitleRow(const Options& options);
};

}  // namespace zq
