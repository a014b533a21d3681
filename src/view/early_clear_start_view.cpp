/*
 * Presents the early-clear offer and routes the player's choice to the callbacks of the current
 * request. Starting and closing both pass through answer, which hides the popup and then calls
 * back.
 */
#include "view/early_clear_start_view.hpp"

namespace zq {

EarlyClearStartPopup::EarlyClearStartPopup(Ui& ui)
    : TitledPopup(
          ui, {.title = "早期クリアスタート確認", .hideTableView = true, .hideInfoIcon = true}) {
  onTapClose = [this] { answer(request_.onCancel); };
  // Looks request_ up at the tap, because the popup is built once while each show brings a new
  // request.
  onTapQuestionIcon = [this] { request_.onTapQuestionIcon(); };
  fg.addImage("image/ui/tutorial/early_bonus.jpg", {.y = -105, .scale = 0.8});
  fg.addText(tr("早期報酬説明"), {.y = 66, .fontSize = 26, .align = Align::center});
  fg.addButton(
      "3x3_btn_ok_blue.png",
      {.x = -170, .y = 165, .width = 260, .label = tr("詳細を見る"), .onTap = onTapQuestionIcon});
  fg.addButton("3x3_btn_ok_pink.png",
               {.x = 170, .y = 165, .width = 260, .label = tr("OK!"), .onTap = [this] {
                  answer(request_.onStart);
                }});
}

void EarlyClearStartPopup::show(Request request) {
  // Set before the popup appears, so that a tap finds the new callbacks.
  request_ = std::move(request);
  Popup::show();
}

void EarlyClearStartPopup::answer(const Callback<>& callback) {
  if (isShown()) {
    hide();
    callback();
  }
}

}  // namespace zq
