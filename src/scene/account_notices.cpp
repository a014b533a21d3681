/*
 * Shows notices about the account and its data as modals in the game's scope. Buttons are counted
 * from 1 in the order of their labels, so 2 is the second one. The listeners run after these
 * functions have returned, so they copy the strings and callbacks they need and refer only to the
 * game or its `ui`.
 */
#include "scene/account_notices.hpp"

#include "model/user.hpp"
#include "scene/game.hpp"
#include "scene/handover.hpp"
#include "util/database.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"

namespace zq {

void showOldDeviceNotice(Game& game, const std::string& helpUrl) {
  Ui& ui = game.ui;
  ui.modal.show(game.scope, {.message = ui.tr("引き継ぎ前の端末の注意"),
                             .buttonLabels = {ui.tr("閉じる"), ui.tr("詳細")},
                             .buttonListener = [&ui, helpUrl](int button) {
                               if (button == 2) {
                                 showWebViewModal(ui, helpUrl);
                               }
                             }});
}

void showLostSessionNotice(Game& game, const std::string& errorCode, const std::string& helpUrl) {
  if (errorCode == User::ERR_OLD_DEVICE) {
    showOldDeviceNotice(game, helpUrl);
  } else {
    // Any code but `ERR_OLD_DEVICE` gets this general notice, which makes no use of `helpUrl`.
    game.ui.modal.showNotice(game.scope, game.ui.tr("ログインし直しの注意"));
  }
}

void showLostAccountNotice(Game& game, Callback<> onClosed) {
  Ui& ui = game.ui;
  ui.modal.show(game.scope, {.message = ui.tr("セーブデータ破損の注意"),
                             .buttonLabels = {ui.tr("閉じる"), ui.tr("引き継ぎ")},
                             .buttonListener = [&game, onClosed](int button) {
                               // Called for either button, and before the handover screen opens,
                               // so the caller's own work on closing is done by then.
                               onClosed();
                               if (button == 2) {
                                 game.showOverlay(HANDOVER_SCENE);
                               }
                             }});
}

void showUnopenedFileNotice(Game& game, UnopenedData data, const FileFault& fault,
                            Callback<> onClosed) {
  using enum FileFault::Kind;
  Ui& ui = game.ui;
  const bool isSave = data == UnopenedData::save;
  // Three kinds of fault have a translated reason; any other shows the text that came with the
  // fault.
  const std::string reason = fault.kind == missing ? ui.tr("セーブデータがない理由")
                             : fault.kind == notAFile ? ui.tr("セーブデータがファイルでない理由")
                             : fault.kind == notPermitted
                                 ? ui.tr("セーブデータを開く権限がない理由")
                                 : fault.reason;
  // The path and the reason are filled into the message, so its translations need a place for
  // both, in this order.
  ui.modal.show(game.scope,
                {.title = ui.tr(isSave ? "セーブデータを開けない" : "サーバーのデータを開けない"),
                 .message = ui.tr(
                     isSave ? "セーブデータを開けないの注意" : "サーバーのデータを開けないの注意",
                     fault.file.string(), reason),
                 .buttonLabels = {ui.tr("閉じる")},
                 .buttonListener = [onClosed](int) { onClosed(); },
                 .width = 900,
                 .height = 440});
}

void showFullDiskNotice(Game& game) {
  game.ui.modal.showNotice(game.scope, game.ui.tr("空き容量不足の注意"));
}

}  // namespace zq
