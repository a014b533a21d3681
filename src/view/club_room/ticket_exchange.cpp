/*
 * Lets the user tick costumes and trade them for presents. `show` starts without ticks, and
 * `reload` swaps the offers and redraws the list. The ticks are held as costume ids in
 * `selection_`, apart from the rows, so they outlast a change of tab, and they decide which of two
 * convert buttons is visible. After the confirmation `convert` shows the result, clears the ticks
 * and hands the costumes to `onTapConvert`.
 */
#include "view/club_room/ticket_exchange.hpp"

#include "model/club_room/present.hpp"
#include "util/audio_manager.hpp"
#include "view/club_room/costume_parts.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

// `label` is a copy, and its anchor is overwritten, so the text starts at the given x whatever the
// caller set.
void addPresent(View& line, const TicketExchange::Offer& offer, double iconX, Text::Options label) {
  line.addFrame(atlas::PRESENT_ICON, offer.present->image, {.x = iconX, .scale = 0.7});
  label.anchorX = 0;
  line.addText(fmt::format("{} ({}個)", offer.present->name, offer.costume->presentNum), label);
}

}  // namespace

TicketExchange::TicketExchange(Ui& ui, Actions actions)
    : DetailPopup(ui, {.title = ui.tr("プレゼント交換所"),
                       .panelWidth = 1100,
                       .panelHeight = 600,
                       .panelY = -40,
                       .hideClose = true,
                       .hideTableView = true}),
      actions_(std::move(actions)),
      activeButton_(addConvertButton("3x3_btn_ok_pink.png", WHITE, [this] { confirm(); })),
      lockedButton_(addConvertButton("3x3_btn_plain.png", 0.4, [this] {
        // The constructor's parameter `ui` hides the member of that name, hence `this->ui`. This
        // button stands in the same place as the active one and tells the user what is lacking.
        this->ui.modal.showNotice(scope(), tr("交換するものを選択して下さい。"));
      })) {
  // A type without a value lifts the filter, and `fillList` then draws all offers.
  addCostumeTypeTabs(fg, {0, -240}, [this](std::optional<CostumeType> type) {
    filter_ = type;
    fillList();
  });
  fg.addButton("3x3_btn_cancel.png",
               {.x = -140,
                .y = 204,
                .width = 140,
                .height = 63,
                .label = tr("キャンセル"),
                .fontSize = 18,
                .onTap = [this] { hide({.onComplete = actions_.onHidden}); }});
}

void TicketExchange::show(std::vector<Offer> offers) {
  // Has to come before `reload`, which draws the check marks and picks the button from
  // `selection_`.
  selection_.clear();
  reload(std::move(offers));
  Popup::show();
}

// Leaves tab and ticks as they are; a caller that wants a fresh start uses `show`.
void TicketExchange::reload(std::vector<Offer> offers) {
  offers_ = std::move(offers);
  fillList();
  updateConvertButton();
}

// Both convert buttons are made here with the same place and label, so that switching their
// visibility looks like one button changing its state.
Button& TicketExchange::addConvertButton(std::string_view sheet, Color color, Callback<> onTap) {
  return fg.addButton(sheet, {.x = 140,
                              .y = 204,
                              .width = 220,
                              .color = color,
                              .label = "変換する",
                              .fontSize = 22,
                              .onTap = onTap});
}

void TicketExchange::fillList() {
  list_.deleteAllRows();
  for (const Offer& offer : offers_) {
    if (!filter_ || offer.costume->costumeType == filter_) {
      drawRow(list_.insertRow(120), offer);
    }
  }
  // Goes by the rows drawn and not by `offers_`, so the notice also appears under a tab that has
  // no match while other tabs have some.
  emptyText_.isVisible = list_.getNumRows() == 0;
  list_.scrollToIndex(1);
}

void TicketExchange::drawRow(Row& row, const Offer& offer) {
  const Costume& costume = *offer.costume;
  View& line = addRowPlate(row);
  addDeformedIcon(line, *offer.chara, {.x = 60, .scale = 0.3});
  addCostumeIcon(line, costume.costumeType, {.x = 120, .scale = 0.6});
  line.addText(costume.name, {.x = 170, .y = -15, .fontSize = 18, .maxWidth = 260, .anchorX = 0});
  line.addText(rarityStars(costume.rarity),
               {.x = 170, .y = 14, .fontSize = 16, .color = colors::yellow, .anchorX = 0});
  line.addFrame(atlas::COMMON, "btn_pink_big", {.x = row.centerX - 40, .scale = 0.3});
  addPresent(line, offer, row.centerX + 50,
             {.x = row.centerX + 90, .fontSize = 20, .maxWidth = 270});

  View& box = line.addGroup(row.size.width - 90, 0);
  box.addFrame(atlas::COMMON, "icon_check_list");
  Image& mark = box.addFrame(atlas::COMMON, "icon_clear", {6, -6});
  // A row drawn again after a change of tab gets its tick back from the set.
  mark.isVisible = selection_.contains(costume.costumeId);
  // Unseen, but it gives the small box a tap area of 90 by 90.
  box.add<Rect>({.width = 90, .height = 90, .color = TRANSPARENT});
  // The id is captured by value, as `offers_` may be replaced during the life of the handler. The
  // mark belongs to the same row as the box.
  box.setOnTap([this, &mark, id = costume.costumeId] {
    // `erase` returns how many ids it removed: 1 if the costume was ticked, which hides the mark,
    // or 0 if it was not, which shows the mark and has the id inserted. Mark and set thus stay in
    // step.
    mark.isVisible = selection_.erase(id) == 0;
    if (mark.isVisible) {
      selection_.insert(id);
    }
    updateConvertButton();
  });
}

void TicketExchange::updateConvertButton() {
  activeButton_.isVisible = !selection_.empty();
  lockedButton_.isVisible = selection_.empty();
}

void TicketExchange::confirm() {
  ui.modal.show(scope(), {.message = tr("本当に変更してもよろしいですか？"),
                          .buttonLabels = {tr("閉じる"), tr("変換する")},
                          .buttonListener = [this](int button) {
                            // Buttons are counted from 1 in the order of their labels, so 2 is the
                            // one that converts.
                            if (button == 2) {
                              convert();
                            }
                          }});
}

/// The result is up, and the ticks gone, before the driver exchanges and reloads the list.
void TicketExchange::convert() {
  // Switched by hand, because `selection_` is still needed below and `updateConvertButton` would
  // leave the active button up.
  activeButton_.isVisible = false;
  lockedButton_.isVisible = true;
  std::vector<Offer> taken;
  Costumes::List costumes;
  // Runs through all offers and not just those under the current tab, so a tick set under another
  // tab counts too. A ticked id that is no longer on offer drops out.
  for (const Offer& offer : offers_) {
    if (selection_.contains(offer.costume->costumeId)) {
      taken.push_back(offer);
      costumes.push_back(offer.costume);
    }
  }
  showResult(taken);
  // Cleared before the callback, so that a `reload` made from it draws the rows without ticks.
  selection_.clear();
  actions_.onTapConvert(costumes);
}

// Builds a new popup for each exchange. It removes itself when its hiding has ended, and until
// then the handlers may use the reference to it.
void TicketExchange::showResult(const std::vector<Offer>& taken) {
  CommonPopup& result = add<CommonPopup>({});
  result.closeButton.onTap = [&result] {
    result.hide({.onComplete = [&result] { result.removeSelf(); }});
  };
  result.fg.addText(tr("以下のプレゼントを手に入れました。"), {.y = -250, .fontSize = 30});
  TableView& list = result.fg.add<TableView>({.width = 700, .height = 420});
  for (const Offer& offer : taken) {
    addPresent(addRowPlate(list.insertRow(120)), offer, 80, {.x = 140, .fontSize = 24});
  }
  result.show({.onComplete = [this] { ui.se.play("audio/se/shock_ok.mp3"); }});
}

}  // namespace zq
