/*
 * Shows a VIP status on two tabs that share one content group. show() stores the status and
 * selects the bonus tab; each tab's handler then empties the group and builds it anew from vip_.
 * The terms open as a second popup on top, which exists just for as long as it is up.
 */
#include "view/vip/vip_page.hpp"

#include "platform/native/system.hpp"
#include "view/widget/tab_bar.hpp"

namespace zq {
namespace {

// Serves as the id by which show() selects the tab. The label goes through tr() separately, so a
// translation does not affect the selection.
constexpr char BONUS_TAB[] = "特典内容";

void drawGoods(Row& row, const ShopItem& item) {
  row.addText(item.goodName, {.x = 20, .y = 26, .fontSize = 26, .maxWidth = 700, .anchorX = 0});
  row.add<LineShape>({.from = {20, 50}, .to = {730, 50}, .strokeWidth = 2, .color = colors::pink});
  row.addText(fill("あいことば: %s", item.secretWord),
              {.x = 20, .y = 74, .fontSize = 22, .color = colors::yellow, .anchorX = 0});
  row.addText("商品の説明を個々に記載します。",
              {.x = 20, .y = 104, .fontSize = 20, .color = 0.7, .anchorX = 0});
  // The address is copied into the handler, because the item belongs to vip_, which the next
  // show() replaces. The system is captured by reference, as it belongs to the Ui and not to the
  // row.
  row.addButton("3x3_btn_ok_pink.png",
                {.x = 860,
                 .y = row.centerY,
                 .width = 200,
                 .label = row.tr("購入ページ"),
                 .onTap = [&system = row.ui.system, url = item.storeUrl] { system.openUrl(url); }});
}

}  // namespace

// tabs_ is declared before frame_ and content_, so it is built first and lies below them. The tab
// handlers use content_, which does not exist yet at this point; no tab may be pressed before the
// constructor has ended.
VipPage::VipPage(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("VIP専用ページ"),
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}),
      tabs_(fg.add<RoundedRectTabBar>(
          {.y = -190,
           .height = 46,
           .buttons = {
               {.id = BONUS_TAB, .label = tr("特典内容"), .onPress = [this] { showBonus(); }},
               {.id = "ショップ", .label = tr("VIP専用ショップ"), .onPress = [this] {
                  showShop();
                }}}})) {}

void VipPage::show(Vip vip, Callback<> onHidden) {
  // Has to be in place before a tab is selected, since both tab handlers read it.
  vip_ = std::move(vip);
  // Set anew on each show(), so that closing reports to the callback of this call, after the
  // fade-out.
  onTapClose = [this, onHidden] { hide({.onComplete = onHidden}); };
  tabs_.selectTab(BONUS_TAB);
  Popup::show();
}

void VipPage::showBonus() {
  // Destroys what the other tab built, so no reference to a child of content_ may be kept from one
  // tab to the next.
  content_.removeChildren();
  content_.addText(tr("現在の「%s」の特典", vip_.name),
                   {.y = -105, .fontSize = 30, .maxWidth = 940});
  content_.add<LineShape>(
      {.from = {-470, -72}, .to = {470, -72}, .strokeWidth = 2, .color = colors::pink});
  content_.addText(tr("vip特典内容"), {.y = -45, .fontSize = 26, .width = 900, .anchorY = 0});
}

void VipPage::showShop() {
  content_.removeChildren();
  content_.addText(tr("vipショップ説明"),
                   {.x = -470, .y = -105, .fontSize = 22, .width = 700, .anchorX = 0});
  content_.addButton(
      "3x3_btn_cancel.png",
      {.x = 370, .y = -105, .width = 200, .label = tr("重要な規約"), .onTap = [this] {
         showAgreement();
       }});
  // Two rows of 130 take 260 of the 270 in height, so a third item is reached by scrolling.
  // Without items the list stays empty.
  auto& list = content_.add<TableView>({.y = 75, .width = 980, .height = 270});
  for (const ShopItem& item : vip_.shopData) {
    drawGoods(list.insertRow(130), item);
  }
}

void VipPage::showAgreement() {
  auto& popup = add<TitledPopup>({.title = tr("規約確認"),
                                  .hideClose = true,
                                  .hideQuestionIcon = true,
                                  .hideTableView = true,
                                  .hideInfoIcon = true});
  // Both buttons share this handler, so either answer just closes the popup. It is removed after
  // the fade-out, and the next tap on the terms button builds a new one.
  const auto close = [&popup] { popup.hide({.onComplete = [&popup] { popup.removeSelf(); }}); };
  popup.fg.addText(tr("VIP利用規約"), {.y = -200, .fontSize = 24, .width = 1000, .anchorY = 0});
  popup.fg.addText(tr("※この内容は「重要な規約」ボタンからいつでも確認できます"),
                   {.y = 90, .fontSize = 20, .color = 0.7});
  popup.fg.addButton("3x3_btn_cancel.png",
                     {.x = -170, .y = 170, .width = 240, .label = tr("戻る"), .onTap = close});
  popup.fg.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 170, .y = 170, .width = 240, .label = tr("確認しました"), .onTap = close});
  popup.show();
}

}  // namespace zq
