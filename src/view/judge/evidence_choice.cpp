/*
 * Puts a question to the player and takes one of the given items as the answer. show() builds a
 * row of item buttons; a tap on one opens a confirmation popup, from which the player goes back or
 * presents the item. Presenting closes only that popup, so the owner has to call hide() to take
 * the whole view away.
 */
#include "view/judge/evidence_choice.hpp"

#include "platform/display/stage.hpp"
#include "view/common_popup.hpp"

namespace zq {

EvidenceChoiceView::EvidenceChoiceView(Ui& ui) : View(ui) {
  for (const char* title :
       {"thrust_evidence1_ja.png", "thrust_evidence2_ja.png", "thrust_evidence3_ja.png"}) {
    addPositioned(atlas::JUDGE, title);
  }
  // The titles above were added after this group and would otherwise cover the confirmation
  // popups.
  confirmations_.toFront();
  stage().resized.connect(scope(), [this] { fitRow(); });
  hide();
}

void EvidenceChoiceView::show(const std::vector<Item>& items, const std::string& question,
                              Callback<const Item&> onSelectEvidence) {
  onSelectEvidence_ = std::move(onSelectEvidence);
  question_.setText("Q. " + question);
  layOutRow(items);
  isVisible = true;
}

void EvidenceChoiceView::hide() {
  confirmations_.removeChildren();
  isVisible = false;
}

void EvidenceChoiceView::layOutRow(const std::vector<Item>& items) {
  row_.removeChildren();
  // Centres the row about 0 at steps of 130: three items stand at -130, 0 and 130, and a single
  // one at 0.
  double x = -65.0 * (sizeOf(items) - 1);
  for (const Item& item : items) {
    Button& button = row_.addButton(
        NEON_PANEL,
        {.x = x, .width = 148, .height = 148, .onTap = [this, item] { confirm(item); }});
    button.setLabelImage(addImage(item.imagePath(), {.width = 100, .height = 100}));
    x += 130;
  }
  fitRow();
}

// Shrinks a row that is too wide but never enlarges one. With room for 1000, a row of 1250 gets
// scale 0.8, while one of 800 gives 1000 / 1000 and stays at 1. The division by the container's
// scale turns the visible width into this view's units.
void EvidenceChoiceView::fitRow() {
  const double room = stage().visibleArea().width / ui.containerScale();
  row_.setScale(room / std::max(room, row_.width()));
}

void EvidenceChoiceView::confirm(const Item& item) {
  // Drops the popup of the item looked at before, which may still be there after a cancel.
  confirmations_.removeChildren();
  auto& popup = confirmations_.add<CommonPopup>({.panelWidth = 1000,
                                                 .panelHeight = 540,
                                                 .bgSheet = "3x3_bg_with_line_neon_red.png",
                                                 .hideClose = true});
  View& fg = popup.fg;
  fg.addImage(item.imagePath(), {.x = -250, .y = -90, .width = 320, .height = 320});
  fg.addText(item.name, {.x = -40, .y = -210, .fontSize = 35, .maxWidth = 440, .anchorX = 0});
  fg.addText(item.description,
             {.x = -40, .y = -160, .fontSize = 26, .width = 440, .anchorX = 0, .anchorY = 0});
  // A tap that comes when the popup is no longer shown presents nothing, and callOnce() limits the
  // answer to one for each show().
  const auto present = [this, &popup, item] {
    if (popup.isShown()) {
      popup.hide();
      onSelectEvidence_.callOnce(item);
    }
  };
  fg.addButton("3x3_btn_cancel.png", {.x = -140,
                                      .y = 135,
                                      .width = 190,
                                      .height = 80,
                                      .label = tr("キャンセル"),
                                      .fontSize = 22,
                                      .onTap = [&popup] { popup.hide(); }});
  fg.addButton("3x3_btn_ok_pink.png", {.x = 110,
                                       .y = 135,
                                       .width = 250,
                                       .height = 80,
                                       .label = tr("突きつける"),
                                       .fontSize = 30,
                                       .onTap = present});
  popup.show();
}

}  // namespace zq
