// The button of chapter select that opens the hint on the true end.
#pragma once

#include "view/button.hpp"

namespace zq {

class TrueEndConditionBtn : public View {
public:
  struct Options {
    double x = 0;
    double y = 0;
    Callback<> onTapTrueEndCondition;
  };

  TrueEndConditionBtn(Ui& ui, const Options& options) : View(ui) {
    moveTo(options.x, options.y);
    addButton("3x3_btn_ok_pink.png", {.width = 290,
                                      .height = 64,
                                      .label = tr("TRUE END 解放条件"),
                                      .fontSize = 21,
                                      .labelX = 10,
                                      .onTap = options.onTapTrueEndCondition});
    addFrame(atlas::COMMON, "attention", {.x = -125, .y = -2, .scale = 0.42});
  }
};

}  // namespace zq
