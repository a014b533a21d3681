// Announces that the investigation has moved on a step.
#pragma once

#include "view/button.hpp"
#include "view/popup.hpp"

namespace zq {

/// Its right half holds a rectangle ad, or the notice for those who have removed the ads.
class SurveyUpdate : public Popup {
public:
  explicit SurveyUpdate(Ui& ui) : Popup(ui) {}

  /// Appears at once. `onHidden` is called when it closes, just before it fades out.
  void show(bool isAdFree, Callback<> onHidden);
  /// Closes it as its OK button does.
  void hide();

private:
  NineSlice& panel_ = fg.addPanel(NEON_PANEL, {0, -50, 1240, 600});
  Image& title_ = fg.addFrame(atlas::SURVEY, "progress_ja.png", {-343, -60});
  Button& okButton_ = fg.addButton("3x3_btn_ok_pink.png", {.x = -343,
                                                           .y = 170,
                                                           .width = 200,
                                                           .height = 70,
                                                           .label = "OK!",
                                                           .fontSize = 22,
                                                           .onTap = [this] { hide(); }});
  Image& notice_ = fg.addFrame(atlas::COMMON, "after_ad_removal_ja", {224, -50});
  Callback<> onHidden_;
};

}  // namespace zq
