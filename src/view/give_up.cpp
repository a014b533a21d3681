/*
 * Asks for confirmation in a modal with wording chosen by attempt, and calls back on the second
 * button alone.
 */
#include "view/give_up.hpp"

#include "view/modal.hpp"
#include "view/ui.hpp"

namespace zq {

void askToGiveUp(Ui& ui, Scope& owner, bool isFirstAttempt, Callback<> onGiveUp) {
  const auto answer = [onGiveUp](int button) {
    // Buttons count from 1; cancelling is 1 and is ignored.
    if (button == 2) {
      onGiveUp();
    }
  };
  ui.modal.show(owner, {.message = ui.tr(isFirstAttempt ? "尋問:ギブアップしますか？初回版"
                                                        : "尋問:ギブアップしますか？2回目以降"),
                        .buttonLabels = {ui.tr("キャンセル"), ui.tr("ギブアップ")},
                        .buttonListener = answer});
}

}  // namespace zq
