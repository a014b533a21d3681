#include "view/back_btn.hpp"

#include "view/button.hpp"

namespace zq {

BackBtn::BackBtn(Ui& ui, const Options& options) : View(ui), onRelease(options.onRelease) {
  addPositionedButton(atlas::COMMON, "btn_back",
                      {.y = options.y, .scale = 0.8, .onTap = [this] { onRelease(); }});
}

}  // namespace zq
