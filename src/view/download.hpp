// The screen shown while patches are fetched.
#pragma once

#include "view/button.hpp"
#include "view/popup.hpp"

namespace zq {

/// It comes before the dictionary, so its texts are its own. It starts transparent.
class DownloadView : public View {
public:
  explicit DownloadView(Ui& ui);

  void show(Callback<> onComplete = {});
  void hide(Callback<> onComplete);
  void update(int current, int max);
  /// `onTapRetry` runs once the screen has faded in again.
  void showFailure(Callback<> onTapRetry);

private:
  TapFilter& backdrop_ = add<TapFilter>({.color = DIMMING});
  NineSlice& panel_ = addPanel(NEON_PANEL, {.width = 600, .height = 400});
  Text& status_ = addText("--", {.y = -70, .fontSize = 32});
  Button& retry_ =
      addButton("3x3_btn_ok_pink.png",
                {.y = 70, .width = 180, .height = 80, .label = "リトライ", .fontSize = 28});
  Text& progress_ =
      addText("--", {.x = 100, .y = 60, .fontSize = 56, .align = Align::right, .anchorX = 1});
};

}  // namespace zq
