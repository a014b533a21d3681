/*
 * Places the button and, when the caller gives no action, makes a tap ask before leaving the
 * scene.
 */
#include "view/back_btn.hpp"

#include "view/button.hpp"
#include "view/modal.hpp"

namespace zq {

BackBtn::BackBtn(Ui& ui, const Options& options)
    : View(ui), onRelease(options.onRelease ? options.onRelease : [this] { confirmBack(); }) {
  // The tap reads onRelease when it happens, so an owner may reassign it after construction.
  addPositionedButton(atlas::COMMON, "btn_back",
                      {.y = options.y, .scale = 0.8, .onTap = [this] { onRelease(); }});
}

void BackBtn::confirmBack() {
  ui.modal.show(scope(), {.message = tr("前のページへ戻るか確認"),
                          .buttonLabels = {tr("キャンセル"), tr("戻る")},
                          .buttonListener = [this](int button) {
                            if (button == 2) {
                              ui.goBack();
                            }
                          }});
}

}  // namespace zq
