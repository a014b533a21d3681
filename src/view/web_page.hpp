// Web pages inside the game.
#pragma once

#include "platform/native/web_view.hpp"
#include "view/common_popup.hpp"

namespace zq {

inline WebView& addWebView(View& parent, const WebView::Options& options) {
  return parent.add<WebView>(parent.ui.http, parent.ui.system, options);
}

/// A page in a popup that fills the screen. Its parent's origin is the canvas's top-left corner.
class WebPagePopup : public CommonPopup {
public:
  WebPagePopup(Ui& ui, const std::string& url)
      : CommonPopup(
            ui,
            {.panelWidth = 1060, .panelHeight = 600, .closeButtonX = 600, .closeButtonY = -320}) {
    fitToScreen();
    addWebView(fg, {.y = -50, .width = 1020, .height = 560, .url = url});
  }
};

}  // namespace zq
