/*
 * Shows a character with the souvenirs to choose from and the progress of the bond event. A tap on
 * a row's button passes that souvenir and its count to onSelect.
 */
#include "view/club_room/present_select.hpp"

#include "model/item_bag.hpp"
#include "model/kizuna_event.hpp"
#include "view/button.hpp"

namespace zq {

PresentSelect::PresentSelect(Ui& ui, const Options& options) : View(ui), options_(options) {
  isVisible = false;
}

void PresentSelect::show(const Character& chara, const KizunaEvent& event) {
  // The character comes first, because setPresentTable reads it back and does nothing without one.
  spineChara.show(chara);
  setPresentTable();
  setKizunaEvent(event);
  isVisible = true;
}

void PresentSelect::hide() {
  list_.deleteAllRows();
  spineChara.hide();
  isVisible = false;
}

void PresentSelect::setPresentTable() {
  if (!spineChara.chara()) {
    return;
  }
  emptyText_.isVisible = options_.presentBag.packages.empty();
  fillPresentRows(list_, *spineChara.chara(), options_.presentBag, presents_,
                  [this](View& end, const Present& present, int held) {
                    // The count is copied when the row is made, so the table must be filled again
                    // after the bag changes.
                    end.addButton("3x3_btn_ok_pink.png",
                                  {.x = 20, .label = tr("選択"), .onTap = [this, &present, held] {
                                     options_.onSelect(present, held);
                                   }});
                  });
}

void PresentSelect::setKizunaEvent(const KizunaEvent& event) {
  const std::optional<PointStatus> status = event.getPointStatus();
  eventName_.setText(event.name);
  points_.setText(fmt::format("{}pt", event.point));
  // Without a status the gauge is full and the line about missing points is blank.
  gauge_.setProgress(status ? status->percent : 1);
  shortage_.setText(status ? tr("レベルアップまであと %spt", status->shortage) : "");
}

}  // namespace zq
