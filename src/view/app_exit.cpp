/*
 * Turns presses of the back key into a quit dialog or its dismissal, guided by state_. While the
 * modal is appearing or leaving the state is changing and presses are ignored, so a dialog is
 * neither asked for twice nor hidden half shown.
 */
#include "view/app_exit.hpp"

#include "platform/display/stage.hpp"
#include "platform/native/system.hpp"
#include "view/modal.hpp"

namespace zq {

AppExitView::AppExitView(Ui& ui) : ui_(ui), scope_(ui.stage.scheduler()) {}

void AppExitView::init() {
  ui_.stage.input().keyEvent.connect(scope_, [this](const KeyEvent& key) { onKey(key); });
}

void AppExitView::onKey(const KeyEvent& key) {
  if (!blockers_.empty() || !key.isPressOf("back")) {
    return;
  }
  if (state_ == State::closed) {
    ask();
  } else if (state_ == State::open) {
    state_ = State::changing;
    ui_.modal.hide();
  }
}

void AppExitView::ask() {
  state_ = State::changing;
  ui_.modal.show(scope_, {.message = "アプリを終了しますか？",
                          .buttonLabels = {"はい", "いいえ"},
                          .buttonListener =
                              [this](int button) {
                                // Buttons count from 1, so 1 is はい. The other answer needs no
                                // action here.
                                if (button == 1) {
                                  ui_.system.requestExit();
                                }
                              },
                          .onShown = [this] { state_ = State::open; },
                          .onHidden = [this] { state_ = State::closed; }});
}

}  // namespace zq
