/*
 * Shows fixed texts and one button, which leads through dismiss() back to the caller. show() keeps
 * the callback until then, and a second show() before the tap would replace it.
 */
#include "view/question/result.hpp"

namespace zq {

AnswerFailurePopup::AnswerFailurePopup(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("回答失敗タイトル"),
                       .bgSheet = "3x3_bg_with_line_neon_red.png",
                       .hideClose = true,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addText(tr("尋問失敗時文章"),
             {.y = -40, .fontSize = 28, .width = 860, .align = Align::center});
  fg.addButton("3x3_btn_ok_blue.png", {.y = 160,
                                       .width = 300,
                                       .height = 83,
                                       .label = tr("質問画面に戻る"),
                                       .labelColor = BLACK,
                                       .onTap = [this] { dismiss(); }});
}

void AnswerFailurePopup::show(Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  // dismiss() turns the visibility off by hand, so it has to be turned on again for each showing.
  isVisible = true;
  Popup::show();
}

void AnswerFailurePopup::dismiss() {
  hide();
  isVisible = false;  // Without waiting for the fade.
  // The member is emptied before the call, so the callback may call show() again: the new callback
  // it stores is not wiped afterwards.
  std::exchange(onHidden_, {})();
}

}  // namespace zq
