/*
 * Lets the player choose how many of one souvenir to give, with a preview of the bond points and
 * level that would result. show stores the request first, because the level list, the preview and
 * the confirmation all read it. Each count from the dropdown goes through setPresentNumber to the
 * preview, and confirm asks once more in a second dialog before the callback hears the count.
 */
#include "view/club_room/present_confirm_popup.hpp"

#include "model/club_room/present.hpp"
#include "view/club_room/count_dropdown.hpp"
#include "view/modal.hpp"

namespace zq {

PresentConfirmPopup::PresentConfirmPopup(Ui& ui, const CharaLevelActor& actor,
                                         BondCatalogues catalogues)
    : TitledPopup(ui, {.title = ui.tr("プレゼント確認"),
                       .panelWidth = 1240,
                       .panelHeight = 580,
                       .hideClose = true,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}),
      actor_(actor),
      catalogues_(std::move(catalogues)) {
  fg.addText(tr("=報酬一覧="), {.x = -300, .y = -174, .fontSize = 22, .color = colors::yellow});
  fg.addText(tr("プレゼントする数："), {.x = 60, .y = -110, .fontSize = 24, .anchorX = 0});
  fg.addText(tr("※()内は特能カードボーナス"), {.x = 290, .y = 122, .fontSize = 18, .color = 0.7});
  fg.addButton(
      "3x3_btn_cancel.png",
      {.x = 140, .y = 195, .width = 200, .label = tr("キャンセル"), .onTap = [this] { hide(); }});
  fg.addButton("3x3_btn_ok_pink.png",
               {.x = 400, .y = 195, .width = 260, .label = tr("プレゼントする"), .onTap = [this] {
                  confirm();
                }});
  counts_ = &fg.add<CountDropdown>(Vec2{420, -110}, [this](int count) { setPresentNumber(count); });
}

void PresentConfirmPopup::show(Request request) {
  request_ = std::move(request);
  souvenir_.removeChildren();
  souvenir_.addFrame(atlas::PRESENT_ICON, request_.present->image, {0, 0, 100, 100});
  souvenir_.addText(request_.present->name, {.x = 70, .y = -18, .fontSize = 28, .anchorX = 0});
  souvenir_.addText(tr("所持数：%d", request_.number),
                    {.x = 70, .y = 22, .fontSize = 22, .color = 0.8, .anchorX = 0});
  listLevels();
  counts_->setCounts(request_.number, 1);
  // Writes the preview for the count of 1 with which the dropdown has just been set up.
  setPresentNumber(1);
  Popup::show();
}

// The souvenir and the dropdown's elements are removed only when the popup is gone, so the panel
// doesn't empty while it is closing.
void PresentConfirmPopup::hide() {
  counts_->close();
  Popup::hide({.onComplete = [this] {
    counts_->removeElements();
    souvenir_.removeChildren();
  }});
}

// The rows are rebuilt for each request, since the levels and the points reached belong to its
// event. The list then goes back to the top, wherever the player had scrolled it before.
void PresentConfirmPopup::listLevels() {
  const KizunaEvent& event = *request_.kizunaEvent;
  eventName_.setText(event.name);
  levels_.deleteAllRows();
  for (const Level& level : event.levels) {
    drawLevelRow(levels_.insertRow(levelRowHeight(level)), catalogues_, level, event.point);
  }
  levels_.scrollToPosition({});
}

// Preview and confirmation both take their points from here, so they agree for the same count.
FriendPoint PresentConfirmPopup::worthOf(int count) const {
  return actor_.calcFriendPoint({{request_.present->presentId, count}}, *request_.kizunaEvent);
}

// The level after giving is looked up at the present points plus the total, bonus included: with
// 90 points and a total of 25, the levels at 90 and at 115 are shown. Nothing is changed in the
// event.
void PresentConfirmPopup::setPresentNumber(int count) {
  const KizunaEvent& event = *request_.kizunaEvent;
  const FriendPoint worth = worthOf(count);
  preview_.setText(tr("選択おみやげ数：%d", count) + "\n" +
                   tr("キズナレベル：%d → %d", event.levelNumberAt(event.point),
                      event.levelNumberAt(event.point + worth.totalPoint)) +
                   "\n" + tr("獲得キズナpt：%s(+%s)", worth.basePoint, worth.bonusPoint));
}

void PresentConfirmPopup::confirm() {
  // The count is fixed here and copied into the dialog's button, so the number given is the one
  // the dialog names.
  const int count = counts_->count();
  if (count == 0) {
    ui.modal.show(scope(), {.message = tr("プレゼントする個数を選択して下さい。"),
                            .buttonLabels = {tr("OK")}});
    return;
  }
  // A new dialog is made for each confirmation, so it has to remove itself once hidden, or old
  // ones would pile up in this view.
  auto& dialog = add<CommonPopup>({.panelWidth = 600, .panelHeight = 400, .hideClose = true});
  const auto dismiss = [&dialog] {
    dialog.hide({.onComplete = [&dialog] { dialog.removeSelf(); }});
  };
  const auto give = [this, dismiss, count] {
    // Only the dialog is dismissed; this popup stays up unless the callback hides it.
    dismiss();
    request_.onTapPresentBtn(count);
  };
  View& page = dialog.fg;
  page.addText(tr("以下の内容で宜しいですか？"), {.y = -180, .fontSize = 28});
  page.addText(tr("プレゼント内容：%s %s個", request_.present->name, count),
               {.y = -100, .fontSize = 24, .maxWidth = 520});
  page.addText(tr("獲得キズナpt：%s pt", worthOf(count).totalPoint),
               {.y = -50, .fontSize = 24, .color = colors::yellow});
  page.addButton("3x3_btn_cancel.png",
                 {.x = -120, .y = 65, .width = 200, .label = tr("キャンセル"), .onTap = dismiss});
  page.addButton("3x3_btn_ok_pink.png",
                 {.x = 120, .y = 65, .width = 200, .label = tr("渡す"), .onTap = give});
  dialog.show();
}

}  // namespace zq
