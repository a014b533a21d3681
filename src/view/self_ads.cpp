/*
 * Fills a scrolling popup with one card per announcement, built anew at each `show`. The callback
 * given to `show` is kept in the popup, and a card's button hands it the announcement's action
 * together with a way to hide the popup.
 */
#include "view/self_ads.hpp"

namespace zq {

SelfAdsPopup::SelfAdsPopup(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("ごあんない"), .hideQuestionIcon = true}) {
  onTapClose = [this] { hide(); };
}

void SelfAdsPopup::show(const std::vector<SelfAd>& ads, ExecAction execAction) {
  execAction_ = std::move(execAction);
  emptyText_.isVisible = ads.empty();
  tableView.deleteAllRows();
  tableView.scrollToIndex(1);
  for (const SelfAd& ad : ads) {
    drawRow(tableView.insertRow(360), ad);
  }
  Popup::show();
}

void SelfAdsPopup::drawRow(Row& row, const SelfAd& ad) {
  View& card = row.addGroup(row.centerX, row.centerY);
  card.addPanel("3x3_story_popup.png", {.width = row.size.width, .height = 345});
  card.addImage("image/self_ad/" + ad.image, {.x = -230, .width = 420, .height = 262});
  card.addText(
      ad.title,
      {.x = 20, .y = -115, .fontSize = 28, .maxWidth = 420, .color = colors::yellow, .anchorX = 0});
  card.add<LineShape>({.from = {20, -88}, .to = {440, -88}, .strokeWidth = 2});
  card.addText(ad.description,
               {.x = 20, .y = -72, .fontSize = 22, .width = 420, .anchorX = 0, .anchorY = 0});
  // An announcement without an action gets a card without a button.
  if (ad.action) {
    // The action is copied into the closure because `ad` belongs to the caller's list, which need
    // not outlive `show`. `execAction_` is read through `this` at the tap, so it is the one from
    // the latest `show`.
    const auto onTap = [this, action = *ad.action] { execAction_(action, [this] { hide(); }); };
    card.addButton("3x3_btn_ok_blue.png", {.x = 325,
                                           .y = 105,
                                           .width = 240,
                                           .height = 78,
                                           .label = tr("確認する"),
                                           .labelColor = 0.2,
                                           .onTap = onTap});
  }
}

}  // namespace zq
