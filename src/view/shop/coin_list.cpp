/*
 * Puts together the coin shop's popup: the balance beside its icon, a contact button and, if there
 * are offers, one row that opens the reward list. The contact button opens a modal whose dropdown
 * and buttons work on one shared string, and the chosen subject goes to the owner's callback.
 */
#include "view/shop/coin_list.hpp"

#include "view/modal.hpp"
#include "view/widget/dropdown.hpp"

namespace zq {

CoinShop::CoinShop(Ui& ui, const Options& options)
    : TitledPopup(ui, {.title = ui.tr("ばんとるコイン購入"),
                       .hideQuestionIcon = true,
                       .tableHeight = 340,
                       .tableY = 40}),
      onContact_(options.onContact),
      rewardList_(add<RewardList>(options.onOpenOffer)) {
  fg.addFrame(atlas::COMMON, "icon_vantorcoin", {.x = -445, .y = -185, .scale = 0.3});
  fg.addButton("3x3_btn_cancel.png",
               {.x = 350, .y = -185, .width = 200, .label = "問い合わせ", .onTap = [this] {
                  showContact();
                }});
}

void CoinShop::show(bool hasOffers) {
  // Without this, each `show` would add another offer row to those already there.
  tableView.deleteAllRows();
  if (hasOffers) {
    addOfferRow(tableView, 140, tr("無料でばんとるコインをGETのチャンス！"),
                [this] { rewardList_.show(); });
  }
  Popup::show();
}

void CoinShop::showContact() {
  // Both listeners below run after this function has returned, so they share ownership of the
  // string. It stays empty until something is chosen.
  const auto subject = std::make_shared<std::string>();
  Popup* modal = ui.modal.show(
      scope(), {.buttonLabels = {tr("閉じる"), tr("問い合わせる")},
                .buttonListener =
                    [this, subject](int button) {
                      // Button 2 is the second label. The other button needs no action here.
                      if (button == 2 && subject->empty()) {
                        ui.modal.showNotice(scope(), tr("問い合わせ内容を選択してください。"));
                      } else if (button == 2) {
                        onContact_(*subject);
                      }
                    },
                .height = 480});
  // The text and the dropdown can only be placed in a modal that was really opened.
  if (!modal) {
    return;
  }
  modal->fg.addText(tr("問い合わせ内容を選択してください"), {.y = -180, .fontSize = 26});
  modal->fg.add<Dropdown>(
      {.y = -110,
       .width = 420,
       .label = tr("▼ 問い合わせ内容は？"),
       .listHeight = 184,
       .onSelected = [subject](const Dropdown::Element& choice) { *subject = *choice.value; },
       .elements = {{tr("課金について"), "purchase"},
                    {tr("無料コインについて"), "free_coin"},
                    {tr("その他"), "other"}}});
}

}  // namespace zq
