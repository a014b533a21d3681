/*
 * Leads the player through the data handover: a top page of menu rows, a popup for each task, and
 * two functions that tie code creation and refused restores to a purchase still under way. The
 * entry popups pass what was typed to the listeners given to show(), so show() has to come before
 * any row is tapped. Submitting does not close an entry popup. The owner removes it with
 * hideCreateHandoverId() or hideHandoverPage(), or runs the callback it was handed to bring the
 * fields back for another try.
 */
#include "view/handover.hpp"

#include "config/settings.hpp"
#include "extension/colors.hpp"
#include "model/user.hpp"
#include "platform/widget/text_field.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"

namespace zq {

void createHandoverCode(Ui& ui, Scope& scope, User& user, const std::string& handoverId,
                        const Outcome<>& outcome) {
  // Stays empty when no purchase is out, and closeWait then does nothing.
  std::optional<int> wait;
  if (user.coinPassbook.isPurchasing()) {
    wait = ui.modal.showWaitMessage(scope);
  }
  const auto closeWait = [&ui, wait] {
    if (wait) {
      ui.modal.hideIfLast(*wait);
    }
  };
  // The wait message closes before the outcome is told. A modal opened by the outcome would
  // otherwise be the last one, and hideIfLast would leave the wait message standing.
  user.createHandoverCode(scope, handoverId,
                          {[=] {
                             closeWait();
                             outcome.onSuccess();
                           },
                           [=](const std::string& errorCode) {
                             closeWait();
                             outcome.onFailure(errorCode);
                           }});
}

// Any other code gives nullopt, which leaves the wording of that error to the caller.
std::optional<std::string> purchaseOutMessage(Ui& ui, const std::string& errorCode) {
  if (errorCode != User::ERR_PURCHASE_OUT) {
    return std::nullopt;
  }
  return ui.tr("しばらくお待ち下さい...");
}
namespace {

constexpr const char* CANCEL_FRAME = "3x3_btn_cancel.png";

// The page is removed only when its hiding has completed, and `then` runs after that.
void dismiss(Popup& page, Callback<> then = {}) {
  page.hide({.onComplete = [&page, then] {
    page.removeSelf();
    then();
  }});
}

// Cancelling removes the page, but confirming leaves it open: `onConfirm` decides what becomes of
// it.
void addChoice(TitledPopup& page, const char* confirmLabel, Callback<> onConfirm,
               Callback<> onCancelled = {}) {
  page.fg.addButton(CANCEL_FRAME, {.x = -140,
                                   .y = 160,
                                   .width = 220,
                                   .label = page.tr("キャンセル"),
                                   .onTap = [&page, onCancelled] { dismiss(page, onCancelled); }});
  page.fg.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 140, .y = 160, .width = 220, .label = page.tr(confirmLabel), .onTap = onConfirm});
}

void addLabel(TitledPopup& page, double y, std::string label) {
  page.fg.addText(std::move(label), {.x = -340, .y = y, .fontSize = 26, .anchorX = 0});
}

}  // namespace

// The issue and check rows share y = -145, so refreshTopPage() must keep one of them hidden. Both
// are made before the constructor's body, where addRow() may use only what the base class has
// already built.
HandoverView::HandoverView(Ui& ui)
    : TitledPopup(ui, {.title = "データ引き継ぎ", .hideTableView = true}),
      issue_(addRow(-145, "引き継ぎコード発行", "引き継ぎコード発行",
                    [this] { showCreateHandoverId(); })),
      check_(addRow(-145, "引き継ぎコード確認", "引き継ぎコード確認",
                    [this] { showHandoverCodeDisplayPopup(); })) {
  addRow(0, "引き継ぎコードから引き継ぐ", "引き継ぎコード入力", [this] { showHandoverPage(); });
  addRow(145, "引き継ぎ準備をされてなかった方", "お問い合わせ", [this] {
    listeners_.onTapContact();
    hide();
  });
  onTapQuestionIcon = [&ui] { showWebViewModal(ui, ui.settings.handoverHintUrl); };
  // `listeners_` is read at the tap, as it is still empty here and is filled by show().
  onTapClose = [this] { hide({.onComplete = listeners_.onHidden}); };
}

// Returns the group along with the button, so that a row can be hidden with its caption while its
// button is dimmed alone.
HandoverView::MenuRow HandoverView::addRow(double rowY, const char* caption, const char* label,
                                           Callback<> onTap) {
  View& group = fg.addGroup(0, rowY);
  group.addText(tr(caption), {.y = -40, .fontSize = 22});
  return {group, group.addButton("3x3_btn_ok_blue.png",
                                 {.y = 20, .width = 400, .label = tr(label), .onTap = onTap})};
}

// Keeps a pointer to the user, who must outlive the use of these pages. The rows are refreshed
// first, so that the page opens with the right one.
void HandoverView::show(const User& user, Listeners listeners) {
  user_ = &user;
  listeners_ = std::move(listeners);
  refreshTopPage();
  Popup::show();
}

// A player without a code sees the issue row, and one with a code the check row. Issuing also
// needs a login: without it the button is disabled and drawn at 0.6 brightness.
void HandoverView::refreshTopPage() {
  issue_.group.isVisible = user_->handoverCode().empty();
  check_.group.isVisible = !issue_.group.isVisible;
  issue_.button.setEnabled(user_->isLoggedIn(), Color(user_->isLoggedIn() ? 1 : 0.6));
}

// The page goes into this view's parent, so this view must already have one. The page has no close
// button, and each caller has to add its own way out.
TitledPopup& HandoverView::openPage(std::string title) {
  auto& page = parent()->adopt(std::make_unique<TitledPopup>(ui, Options{.title = std::move(title),
                                                                         .panelWidth = 900,
                                                                         .hideClose = true,
                                                                         .hideQuestionIcon = true,
                                                                         .hideTableView = true}));
  page.Popup::show();
  return page;
}

void HandoverView::showCreateHandoverId() {
  TitledPopup& page = openPage("引き継ぎコード発行");
  idEntry_ = page;
  page.fg.addText("引き継ぎIDを生成する", {.y = -160, .fontSize = 30});
  page.fg.addText(
      // Broken between phrases, as the box would break it inside a word.
      "引き継ぎIDは半角英数字とアンダースコア(_)を使い\n"
      "合計4文字以上、15文字以内で作成してください。",
      {.y = -80, .fontSize = 22, .width = 640, .align = Align::center});
  auto& field = page.fg.add<TextField>(
      {.y = 30, .width = 500, .height = 60, .placeholder = "半角英数字(15文字以内)"});
  // The hidden field doubles as the sign of a request under way: a second tap does nothing until
  // the field is given back. Empty text is not sent.
  const auto submit = [this, &field] {
    if (field.isVisible && !field.text().empty()) {
      field.isVisible = false;
      // The guard ties the callback to the field's scope, since the answer may come after the page
      // has been cancelled and the field destroyed.
      listeners_.onGetHandoverCode(field.text(),
                                   field.scope().guard([&field] { field.isVisible = true; }));
    }
  };
  // A code may have arrived while this page was open, so cancelling looks at the user again and
  // swaps the rows if needed.
  addChoice(page, "コード発行", submit, [this] { refreshTopPage(); });
}

void HandoverView::showHandoverCodeDisplayPopup() {
  TitledPopup& page = openPage("引き継ぎコード確認ページ");
  page.fg.addText(tr("引き継ぎIDと引き継ぎコードは忘れないようにしてください。この画面をスクショし"
                     "ておくと便利です。"),
                  {.y = -150, .fontSize = 22, .width = 760, .align = Align::center});
  const auto addValue = [&](double y, const char* label, const std::string& value) {
    addLabel(page, y, tr(label));
    page.fg.addText(value, {.x = -80,
                            .y = y,
                            .fontSize = 40,
                            .maxWidth = 470,
                            .color = colors::yellow,
                            .font = Font::system,
                            .anchorX = 0});
  };
  // Both values are read once, as the page is built; an open page does not follow later changes.
  addValue(-45, "引き継ぎID", user_->handoverId());
  addValue(40, "引き継ぎコード", user_->handoverCode());
  page.fg.addButton(CANCEL_FRAME, {.y = 160, .width = 220, .label = tr("閉じる"), .onTap = [&page] {
                                     dismiss(page);
                                   }});
  listeners_.onShowHandoverCode();
}

void HandoverView::showHandoverPage() {
  TitledPopup& page = openPage("引き継ぎコード入力");
  codeEntry_ = page;
  // One group holds both fields, so that a single flag hides them together while the labels stay.
  View& fields = page.fg.addGroup();
  const auto addField = [&](double y, const char* label) -> TextField& {
    addLabel(page, y, label);
    return fields.add<TextField>(
        {.x = 130, .y = y, .width = 440, .height = 60, .placeholder = label});
  };
  TextField& id = addField(-110, "引き継ぎID");
  TextField& code = addField(10, "引き継ぎコード");
  // Hides nothing by itself: it makes a callback that the listener runs when it sees fit.
  const auto setShown = [&fields](bool isShown) {
    return fields.scope().guard([&fields, isShown] { fields.isVisible = isShown; });
  };
  addChoice(page, "引き継ぎ", [this, &id, &code, setShown] {
    if (!id.text().empty() && !code.text().empty()) {
      listeners_.onTapHandoverByCode(id.text(), code.text(), setShown(false), setShown(true));
    }
  });
}

}  // namespace zq
