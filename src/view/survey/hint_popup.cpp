/*
 * Lists an actor's hints, the opened ones as text and the others as locked rows with a button.
 * That button runs requestHint(), which turns away hints out of order, opens them at once for
 * owners of the ad removal, and otherwise asks through cmPopup_ before the video. openHint() is
 * where both ways meet.
 */
#include "view/survey/hint_popup.hpp"

#include "model/product_item_bag.hpp"
#include "model/survey/survey_actor.hpp"
#include "view/hint_video.hpp"
#include "view/modal.hpp"

namespace zq {

HintPopup::HintPopup(Ui& ui, const ProductItemBag& itemBag)
    : CommonPopup(ui, {.panelWidth = 1000,
                       .panelHeight = 600,
                       .panelY = -60,
                       .closeButtonX = 431,
                       .closeButtonY = -296}),
      itemBag_(itemBag) {
  cmPopup_.buttonLeft.onTap = [this] {
    cmPopup_.hide();
    gotoShop();
  };
}

void HintPopup::show(SurveyActor& actor) {
  actor_ = &actor;
  list_.deleteAllRows();
  for (const Hint* hint : actor.getHints()) {
    // The row is given as a builder that looks up the hint's state when it runs, so a reload can
    // turn a locked row into an opened one.
    list_.insertRow(120, [this, hint](Row& row) { renderRow(row, *hint); });
  }
  list_.scrollToPosition({});
  Popup::show();
}

void HintPopup::renderRow(Row& row, const Hint& hint) {
  const double width = row.size.width * 0.8;
  row.addPanel("3x3_story_popup.png", {row.centerX, row.centerY, width, row.size.height});
  if (actor_->isHintOpened(hint.hintId)) {
    row.addText(hint.text,
                {.x = row.centerX, .y = row.centerY, .fontSize = 24, .width = width - 80});
    return;
  }
  row.addFrame(atlas::COMMON, "icon_lock.png", {.x = 170, .y = row.centerY});
  row.addText(tr("ヒント") + std::to_string(row.index),
              {.x = 230, .y = row.centerY, .fontSize = 32, .anchorX = 0});
  row.addButton("3x3_btn_ok_pink.png", {.x = 770,
                                        .y = row.centerY,
                                        .width = 200,
                                        .height = 80,
                                        .label = tr("ヒントを見る"),
                                        .onTap = [this, &hint] { requestHint(hint); }});
}

void HintPopup::requestHint(const Hint& hint) {
  if (!isShown()) {
    return;
  }
  if (!actor_->canOpenHint(hint.hintId)) {
    ui.modal.showNotice(shown_, tr("上から順にヒントを表示してください"));
  } else if (itemBag_.hasRemoveAdsItem()) {
    openHint(hint);
  } else {
    // Bound anew for each request, since it must carry the hint that was tapped; the left button
    // leads to the shop whatever the hint, so the constructor sets it once.
    cmPopup_.buttonRight.onTap = [this, &hint] {
      watchHintVideo(ui, shown_, [this, &hint] { openHint(hint); });
      cmPopup_.hide();
    };
    cmPopup_.show();
  }
}

void HintPopup::openHint(const Hint& hint) {
  // The actor must record the hint before the reload, because renderRow() asks it which hints are
  // open.
  actor_->openHint(hint.hintId);
  onHintOpened(hint);
  list_.reloadData();
}

}  // namespace zq
