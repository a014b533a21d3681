/*
 * Asks whether to spend lives on a part and passes the choice to the callbacks of the request. The
 * cancel and proceed buttons and the Enter key go through answer(), which hides the popup. The
 * buttons that add lives do not, so the question stays up and setLife() brings its numbers up to
 * date.
 */
#include "view/use_ticket_popup.hpp"

#include "model/user.hpp"
#include "model/wallet.hpp"

namespace zq {
namespace {

const char* messageFor(bool isShort, bool isPartSelect) {
  if (isShort) {
    return isPartSelect ? "このパートで遊ぶにはライフが %d 必要です。"
                        : "次のパートで遊ぶにはライフが %d 必要です。";
  }
  return isPartSelect ? "ライフを %d 消費して、このパートを遊びますか？"
                      : "ライフを %d 消費して、次のパートに進みますか？";
}

}  // namespace

UseTicketPopup::UseTicketPopup(Ui& ui, User& user, Wallet& wallet)
    : TitledPopup(ui, {.title = ui.tr("ライフ消費確認"),
                       .panelWidth = 940,
                       .hideClose = true,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}),
      user_(user),
      wallet_(wallet) {}

void UseTicketPopup::show(Request request) {
  request_ = std::move(request);
  // Drops the subscriptions of an earlier show(), which would otherwise run setLife() more than
  // once for one change.
  shown_.cancel();
  keys_.cancel();
  user_.lifeSet.connect(shown_, [this] { setLife(); });
  wallet_.added.connect(shown_, [this] { setLife(); });
  // Needs request_ in place, and runs before the fade-in so that the popup does not appear with
  // old numbers.
  setLife();
  Popup::show({.onComplete = [this] {
    ui.keys.addKeyEventListener(keys_, [this](const KeyEvent& key) { return onKey(key); });
  }});
}

void UseTicketPopup::hide() {
  Popup::hide({.onComplete = [this] { keys_.cancel(); }});
}

void UseTicketPopup::setLife() {
  // Having exactly the cost is enough: for a cost of 3, 3 lives allow the part and 2 do not.
  const bool isShort = user_.getTotalLife() < request_.lifeToUse;
  lives_.setText(std::to_string(user_.getTotalLife()));
  message_.setText(tr(messageFor(isShort, request_.isPartSelect), request_.lifeToUse));
  proceed_.setEnabled(!isShort, isShort ? 0.6 : 1);
  ticket_.setLabel(tr("チケットで回復  所持数:%d", wallet_.lifeTicket()));
}

// Hiding comes first so that a second answer, during the fade, cannot spend lives again.
void UseTicketPopup::answer(const Callback<>& choice) {
  if (isShown()) {
    hide();
    choice();
  }
}

bool UseTicketPopup::onKey(const KeyEvent& key) {
  if (!key.isPressOf("enter")) {
    return key.isDown;
  }
  // Read before answer(), because hiding turns isShown() false. Enter thus counts as taken while
  // the popup is up, even when there are too few lives to proceed.
  const bool isActive = isShown();
  if (proceed_.isEnabled()) {
    answer(request_.onUseLife);
  }
  return isActive;
}

}  // namespace zq
