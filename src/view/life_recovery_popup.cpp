/*
 * Shows the player's lives and tickets, with one row to spend a ticket and one that leads to the
 * shop. The popup changes no balance itself: taps go to the callbacks of the current request, and
 * the user's and wallet's signals then bring the new numbers back to the labels.
 */
#include "view/life_recovery_popup.hpp"

#include "model/user.hpp"
#include "model/wallet.hpp"

namespace zq {
namespace {

constexpr double ROW_HEIGHT = 120;

// The panel is 8 lower than its row, which leaves a gap of 8 between neighbouring panels.
void addRowPanel(Row& row) {
  row.addPanel("3x3_story_popup.png", {row.centerX, row.centerY, row.size.width, ROW_HEIGHT - 8});
}

}  // namespace

LifeRecoveryPopup::LifeRecoveryPopup(Ui& ui, User& user, Wallet& wallet)
    : TitledPopup(ui, {.title = ui.tr("ライフ回復"), .tableHeight = 2 * ROW_HEIGHT, .tableY = 100}),
      user_(user),
      wallet_(wallet) {
  addRefillBalloon();
  fg.addText(tr("あなたの所持ライフ"), {.x = -470, .y = -155, .fontSize = 26, .anchorX = 0});
  fg.addFrame(atlas::COMMON, "icon_life", {.x = -165, .y = -155, .scale = 0.28});
  fg.addFrame(atlas::COMMON, "icon_life_sp", {.x = 165, .y = -155, .scale = 0.28});
  fg.addMarkedText({.text = tr("SPライフ回復できますの説明"),
                    .left = -470,
                    .top = -90,
                    .fontSize = 24,
                    .width = 940,
                    .lineMargin = 8});
  // Sets the ticket label and button pointers that setTicket() uses without a check, so it belongs
  // in the constructor, ahead of any show().
  addTicketRow(tableView.insertRow(ROW_HEIGHT));
  addShopRow(tableView.insertRow(ROW_HEIGHT));
  // The table is exactly two rows high, so there is nothing to scroll.
  tableView.setIsLocked(true);
  onTapClose = [this] { hide(); };
}

void LifeRecoveryPopup::addRefillBalloon() {
  std::string_view time = User::LIFE_RECOVERY_HMS_LIST.front();
  // Drops the seconds only when they are zero: "00:30:00" becomes "00:30", while "00:07:30" stays
  // whole.
  time.remove_suffix(time.ends_with(":00") ? 3 : 0);
  fg.addPanel("3x3_balloon_plain.png", {.x = -40, .y = -210, .width = 200, .height = 52});
  fg.addText(tr("%s に回復！", time), {.x = -40, .y = -210, .fontSize = 20, .color = 0.1});
}

void LifeRecoveryPopup::addTicketRow(Row& row) {
  addRowPanel(row);
  row.addFrame(atlas::COMMON, "icon_life_ticket", {.x = 90, .y = row.centerY, .scale = 0.42});
  row.addText(tr("チケットで回復"), {.x = 180, .y = row.centerY, .fontSize = 28, .anchorX = 0});
  row.addText(tr("所持枚数"), {.x = 520, .y = row.centerY, .fontSize = 22, .color = 0.7});
  ticketCount_ = &row.addText("", {.x = 590, .y = row.centerY, .fontSize = 32, .anchorX = 0});
  ticketButton_ =
      &row.addButton("3x3_btn_ok_pink.png", {.x = 820,
                                             .y = row.centerY,
                                             .width = 220,
                                             .label = tr("1枚使用する"),
                                             .invalidTime = 0ms,
                                             .onTap = [this] { request_.onTapRecoverLife(); }});
}

void LifeRecoveryPopup::addShopRow(Row& row) {
  addRowPanel(row);
  double x = 55;
  // The exchange hands out the old x and moves on by 38, which puts the icons at 55, 93 and 131.
  for (const char* icon : {"icon_money", "icon_ticket", "icon_life_ticket"}) {
    row.addFrame(atlas::COMMON, icon,
                 {.x = std::exchange(x, x + 38), .y = row.centerY, .scale = 0.28});
  }
  row.addText(tr("チケットの購入はこちら"),
              {.x = 180, .y = row.centerY, .fontSize = 28, .anchorX = 0});
  row.addButton("3x3_btn_ok_blue.png", {.x = 820,
                                        .y = row.centerY,
                                        .width = 220,
                                        .label = tr("ショップへ"),
                                        .labelColor = 0.1,
                                        .onTap = [this] { request_.onTapShop(); }});
}

void LifeRecoveryPopup::show(Request request) {
  request_ = std::move(request);
  // A request without its own help callback falls back on the tutorial. It is set anew each time,
  // so that an earlier request's callback does not linger.
  onTapQuestionIcon = request_.onTapQuestionIcon ? request_.onTapQuestionIcon
                                                 : Callback<>([this] { tutorial_.show(); });
  // Ends the connections of an earlier show(); without this, reopening could leave two handlers on
  // each signal.
  shown_.cancel();
  user_.lifeSet.connect(shown_, [this] { setLife(); });
  wallet_.added.connect(shown_, [this] { setTicket(); });
  // The signals tell only of later changes, so the present values are filled in by hand before the
  // popup appears.
  setLife();
  setTicket();
  Popup::show({request_.effect});
}

void LifeRecoveryPopup::setLife() {
  freeLife_.setText(tr("ライフ %d/%d", user_.freeLife(), User::FREE_LIFE_MAX));
  paidLife_.setText(tr("SPライフ %d", user_.paidLife()));
}

// Runs at opening and whenever the wallet reports an addition. With no tickets left the button is
// disabled and drawn at half opacity.
void LifeRecoveryPopup::setTicket() {
  const bool hasTicket = wallet_.lifeTicket() > 0;
  ticketCount_->setText(std::to_string(wallet_.lifeTicket()));
  ticketButton_->setEnabled(hasTicket);
  ticketButton_->alpha = hasTicket ? 1 : 0.5;
}

}  // namespace zq
