// The plain popup: a panel and a close button.
#pragma once

#include "view/button.hpp"
#include "view/popup.hpp"

namespace zq {

/// Its close button hides it, then calls `onTapClose`.
class CommonPopup : public Popup {
public:
  struct Options {
    double panelWidth = 800;
    double panelHeight = 580;
    double panelX = 0;
    double panelY = -50;
    std::string bgSheet = NEON_PANEL;
    std::optional<double> closeButtonX;
    std::optional<double> closeButtonY;
    bool hideClose = false;
    Color bgColor = DIMMING;
    Callback<> onTapClose;
  };

  CommonPopup(Ui& ui, const Options& options);

  NineSlice& panel;
  Button& closeButton;
  Callback<> onTapClose;
};

/// The close button of any popup, by default inside the top-right corner of its panel.
Button& addCloseButton(View& parent, const Image& panel, std::optional<double> x,
                       std::optional<double> y, Callback<> onTap);

}  // namespace zq
