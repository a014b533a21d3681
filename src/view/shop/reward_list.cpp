/*
 * Lists a fixed table of offers, with rows made once in the constructor, and asks for consent in a
 * modal before it passes an offer to the owner's callback. The row builder at the end is a free
 * function because the coin shop's popup uses it too.
 */
#include "view/shop/reward_list.hpp"

#include "view/modal.hpp"

namespace zq {
namespace {

constexpr double ROW_HEIGHT = 110;
constexpr std::array<CoinOffer, 3> OFFERS{{
    {"無料アプリインストール&条件達成でコインGET♪", "appdriver", "5", ""},
    {"無料お試し会員登録で大量コイン♪", "appdriver", "7", ""},
    {"時間はかかるけど...無料ゲームで遊んで大量コイン♪", "gree", "",
     "\n画面遷移後、「ゲーム」タブを御覧ください。"},
}};

}  // namespace

RewardList::RewardList(Ui& ui, Callback<const CoinOffer&> onOpen)
    : TitledPopup(ui, {.title = ui.tr("無料でばんとるコインGET"),
                       .hideQuestionIcon = true,
                       .tableHeight = OFFERS.size() * ROW_HEIGHT,
                       .tableY = 50}),
      onOpen_(std::move(onOpen)) {
  fg.addText(
      "※コイン獲得条件をよくお読みいただきご利用ください。\n※お問い合わせは遷移先のウェブサイトにて"
      "行ってくださいませ。",
      {.y = -170, .fontSize = 22, .color = 0.8});
  // Capturing `offer` by reference outlasts the loop because it refers to an element of `OFFERS`,
  // which exists as long as the program runs. A table made locally would leave the buttons with
  // dangling references.
  for (const CoinOffer& offer : OFFERS) {
    addOfferRow(tableView, ROW_HEIGHT, offer.text, [this, &offer] { confirm(offer); });
  }
  // The table is exactly as tall as its rows, 3 × 110 = 330, so there is nothing to scroll to.
  tableView.setIsLocked(true);
  onTapClose = [this] { hide(); };
}

void RewardList::confirm(const CoinOffer& offer) {
  ui.modal.show(scope(), {.message = std::string("外部ブラウザが開きます。よろしいですか？") +
                                     offer.extraLine,
                          .buttonLabels = {"キャンセル", "開く"},
                          .buttonListener = [this, &offer](int button) {
                            if (button == 2) {
                              onOpen_(offer);
                            }
                          }});
}

void addOfferRow(TableView& list, double height, std::string text, Callback<> onTapDetail) {
  Row& row = list.insertRow(height);
  // The panel is 8 lower than its row, so neighbouring rows keep a gap: a row of 110 gets a panel
  // of 102.
  row.addPanel("3x3_story_popup.png", {row.centerX, row.centerY, row.size.width, height - 8});
  row.addText(std::move(text), {.x = 40, .y = row.centerY, .fontSize = 26, .anchorX = 0});
  row.addButton(
      "3x3_btn_ok_pink.png",
      {.x = row.size.width - 110, .y = row.centerY, .label = row.tr("詳細"), .onTap = onTapDetail});
}

}  // namespace zq
