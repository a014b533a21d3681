/*
 * Builds the whole offer in the constructor: an icon, two marked texts and two buttons. Cancelling
 * just hides the popup, while accepting hides it and then calls onAccept. The callback is fixed
 * for the life of the popup, so showing it again offers the same thing.
 */
#include "view/question/kakushin_chance_popup.hpp"

namespace zq {

KakushinCard::KakushinCard(Ui& ui, Callback<> onAccept)
    : TitledPopup(ui, {.title = ui.tr("ラッキーチャンス！"),
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addFrame(atlas::QUESTION, "icon_critical_card", {.y = -155, .scale = 0.8});
  fg.addMarkedText({.text = tr("核心カードの説明1"),
                    .left = -360,
                    .top = -45,
                    .fontSize = 32,
                    .width = 720,
                    .color1 = colors::yellow});
  fg.addMarkedText(
      {.text = tr("核心カードの説明2"), .left = -360, .top = 45, .fontSize = 24, .width = 720});
  // Set before the cancel button is made, because that button takes its onTap from here and would
  // otherwise get whatever was there earlier.
  onTapClose = [this] { hide(); };
  // A tap that comes when the popup is not shown is dropped, so it cannot start the video again.
  // onAccept is captured by value because the parameter ends with the constructor.
  const auto accept = [this, onAccept] {
    if (isShown()) {
      hide();
      onAccept();
    }
  };
  fg.addButton("3x3_btn_cancel.png", {.x = -170,
                                      .y = 170,
                                      .width = 200,
                                      .height = 80,
                                      .label = tr("キャンセル"),
                                      .onTap = onTapClose});
  fg.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 120, .y = 170, .width = 300, .height = 80, .label = tr("CMを見る！"), .onTap = accept});
}

}  // namespace zq
