/*
 * Lets several souvenirs be counted out and given in one go. `show` takes over the request, clears
 * the counts and fills the list; a change in a row's selector lands in `choice_` and has the
 * points computed again. The button hands the counts to `onPresent`. The popup itself takes
 * nothing out of the bag, so after a change to the bag `setPresentTable` has to be called to list
 * it afresh.
 */
#include "view/club_room/present_select_popup.hpp"

#include "model/item_bag.hpp"
#include "view/club_room/number_selector.hpp"
#include "view/modal.hpp"

namespace zq {

PresentSelectPopup::PresentSelectPopup(Ui& ui)
    : CommonPopup(ui, {.panelWidth = 1200, .panelHeight = 600, .panelY = -38}) {
  closeButton.onTap = [this] { hide(); };
  fg.addText(tr("好物をプレゼントすると効率的にポイントが貯まります"),
             {.x = -200, .y = 205, .fontSize = 20, .color = 0.8});
  fg.add<Rect>({.x = 365, .y = -115, .width = 360, .height = 2, .color = 0.5});
  fg.addText(tr("※()内は特能カードボーナス"), {.x = 365, .y = -15, .fontSize = 18, .color = 0.7});
  fg.addButton("3x3_btn_ok_pink.png", {.x = 365,
                                       .y = 110,
                                       .width = 300,
                                       .height = 90,
                                       .label = tr("プレゼントする"),
                                       .fontSize = 28,
                                       .onTap = [this] { give(); }});

  howToGet_.addPositioned(atlas::CLUB_ROOM, "bg_how_to_get_present.png");
  howToGet_.addText(tr("プレゼントはここでGET"),
                    {.x = -20, .y = 128, .fontSize = 24, .color = colors::yellow});
  // The handlers look into `request_` when they are tapped, so they follow the request of the
  // latest `show` although the buttons are built once.
  howToGet_.addPositionedButton(atlas::CLUB_ROOM, "btn_gacha_square_ja",
                                {.onTap = [this] { request_.onTapGachaBtn(); }});
  howToGet_.addPositionedButton(atlas::CLUB_ROOM, "btn_exchange_square_ja",
                                {.onTap = [this] { request_.onTapExchangeBtn(); }});
}

void PresentSelectPopup::show(Request request) {
  request_ = std::move(request);
  // Must come before the table is filled, because the selectors start from the counts in
  // `choice_`.
  choice_.clear();
  setPresentTable();
  Popup::show();
}

// The clean-up waits for the end of the hiding, so the rows do not vanish while the popup can
// still be seen. `onHidden` comes last, when counts and rows are gone.
void PresentSelectPopup::hide() {
  Popup::hide({.onComplete = [this] {
    points_.setText(tr("獲得キズナpt：%s(+%s)", 0, 0));
    choice_.clear();
    list_.deleteAllRows();
    request_.onHidden();
  }});
}

void PresentSelectPopup::setPresentTable() {
  // Before the first `show` there is no bag, and the call does nothing.
  if (!request_.presentBag) {
    return;
  }
  const PresentBag& bag = *request_.presentBag;
  howToGet_.isVisible = bag.packages.empty();
  title_.setText(tr(bag.packages.empty() ? "プレゼントがありません"
                                         : "どのおみやげをプレゼントするか選んでください"));
  // The bag may have shrunk since the counts were chosen.
  for (auto& [presentId, count] : choice_) {
    // With 5 chosen and 3 still held the count becomes 3. This has to precede the drawing of the
    // rows, or a selector would start above its own `maxNum`.
    count = std::min(count, bag.howManyNumber(presentId));
  }
  fillPresentRows(list_, *request_.character, bag, presents_,
                  [this](View& end, const Present& present, int held) {
                    // The listener keeps a reference to `present`, which therefore has to live as
                    // long as the row.
                    const auto onChange = [this, &present](int count) {
                      choice_[present.presentId] = count;
                      setPresentNum();
                    };
                    end.add<NumberSelector>({.x = -10,
                                             .num = getSelectPresentNum(present.presentId),
                                             .maxNum = held,
                                             .listener = onChange});
                  });
  // Counts may have been lowered above without a selector being touched, so the points are
  // computed again here.
  setPresentNum();
}

// An id that was never chosen counts as 0, and asking for it adds no entry to the map.
int PresentSelectPopup::getSelectPresentNum(const std::string& presentId) const {
  return choice_.contains(presentId) ? choice_.at(presentId) : 0;
}

// Adds up the counts, not the entries: a map of {a: 2, b: 0} gives 2, and one that holds nothing
// but zeros gives 0, which makes `give` refuse.
int PresentSelectPopup::getSumPresentNum() const {
  int sum = 0;
  for (const auto& [presentId, count] : choice_) {
    sum += count;
  }
  return sum;
}

// Needs the event and the level actor of the request to be set. The distance to the next reward is
// taken from the points already earned, without the gift being chosen: a condition of 500 with 420
// points shows 80. When no condition is left the line is blank.
void PresentSelectPopup::setPresentNum() {
  const KizunaEvent& event = *request_.kizunaEvent;
  const FriendPoint points = request_.charaLevelActor->calcFriendPoint(choice_, event);
  points_.setText(tr("獲得キズナpt：%s(+%s)", points.basePoint, points.bonusPoint));
  const std::optional<int> next = event.getNextPointCondition();
  nextReward_.setText(next ? tr("次の報酬獲得まであと %s", *next - event.point) : "");
}

void PresentSelectPopup::give() {
  if (getSumPresentNum() == 0) {
    ui.modal.show(scope(), {.message = tr("プレゼントする個数を選択して下さい。"),
                            .buttonLabels = {tr("OK")}});
  } else {
    // A copy goes out, so the receiver's counts stay the same even if the callback makes the popup
    // change `choice_`.
    request_.onPresent(PresentsNum(choice_));
  }
}

}  // namespace zq
