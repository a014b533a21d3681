// The modal dialog: its buttons, waits, keys and owners.
#include "view/modal.hpp"

#include "support/driver.hpp"
#include "view/app_exit.hpp"
#include "view/modal_variants.hpp"

namespace zq {
namespace {

using ModalPlay = Play;
using testing::ElementsAre;

// Buttons are numbered from 1, so 進む answers 2. Nothing is reported at the moment of the tap: the
// dialog first fades out, then onHidden runs, and the listener comes last and already sees the
// modal closed. The second tap falls into that fade and is ignored.
TEST_F(ModalPlay, AButtonClosesTheModalBeforeItsListenerRunsAndOnlyTheFirstAnswerCounts) {
  View& view = startBlank();
  std::vector<std::string> steps;
  ui().modal.show(view.scope(), {.title = "確認",
                                 .message = "ライフを1つ使って、この先へ進みますか？",
                                 .buttonLabels = {"キャンセル", "進む"},
                                 .buttonListener =
                                     [&](int button) {
                                       steps.push_back(fill("%d %s", button, ui().modal.isOpen()));
                                     },
                                 .onHidden = [&] { steps.push_back("hidden"); }});
  wait(200ms);
  screenshot("modal");
  tap(text("進む"));
  tap(text("キャンセル"));
  EXPECT_THAT(steps, ElementsAre());
  wait(200ms);
  EXPECT_THAT(steps, ElementsAre("hidden", "2 false"));
}

TEST_F(ModalPlay, AWaitMessageThatIsEndedBeforeItAppearsDoesNotStay) {
  View& view = startBlank();
  bool isClosed = false;
  ui().modal.showNotice(view.scope(), "お知らせ");
  // Null means that the dialog was not created at once, as the notice is still in front. The hide
  // that follows must also drop this waiting message, or it would appear with nobody left to end
  // it.
  EXPECT_EQ(ui().modal.show(view.scope(), {.message = "通信中"}), nullptr);
  ui().modal.hide({.onComplete = [&] { isClosed = true; }});
  wait(1s);
  EXPECT_TRUE(isClosed);
  EXPECT_FALSE(ui().modal.isOpen());
}

TEST_F(ModalPlay, KeepsKeyPressesFromTheScreenAndForgetsAnOwnerThatHasGone) {
  View& owner = startBlank().addGroup();
  std::vector<bool> heard;
  ui().keys.addKeyEventListener(game().scope, [&](const KeyEvent& key) {
    heard.push_back(key.isDown);
    return true;
  });
  ui().modal.showNotice(owner.scope(), "お知らせ", [] { ADD_FAILURE(); });
  pressKey("enter");
  // The owner goes while its dialog is open. The dialog can still be closed, but the callback must
  // not run, because it belonged to the owner.
  owner.removeSelf();
  tap(text("閉じる"));
  wait(200ms);
  pressKey("enter");
  // The first false is the release of the key whose press the modal kept to itself. After closing,
  // both press and release arrive, as true and false.
  EXPECT_THAT(heard, ElementsAre(false, true, false));
}

TEST_F(ModalPlay, ATallDialogCanBeClosedInALetterboxedWindow) {
  // The window size is set before the screen is started, so the layout is made for this shape from
  // the beginning.
  windowSize = {1024, 768};
  View& view = startBlank();
  showVerticalModal(ui(), view.scope(), {.title = "つづきから", .buttonLabels = {"はい"}});
  wait(200ms);
  screenshot("modal_letterboxed");
  tap(frame("btn_close"));
  wait(200ms);
  EXPECT_FALSE(ui().modal.isOpen());
}

TEST_F(ModalPlay, AQuestionCanBeAnsweredInATallWindow) {
  windowSize = {1080, 2340};
  startBlank();
  pressKey("back");
  wait(200ms);
  tap(text("いいえ"));
  wait(200ms);
  EXPECT_FALSE(ui().modal.isOpen());
}

TEST_F(ModalPlay, TheBackKeyOffersToQuitAndStaysUsableWhenItsModalIsReplaced) {
  View& view = startBlank();
  const Finder question = text("アプリを終了しますか？");
  pressKey("back");
  wait(200ms);
  // Back on an open question closes it instead of asking again.
  pressKey("back");
  waitUntilGone(question);

  pressKey("back");
  // The notice replaces the quit question without an answer to it. The key must not go on
  // believing that its question is open, or the last part of this test could never bring it back.
  ui().modal.showNotice(view.scope(), "割り込み");
  tap(text("閉じる"));
  wait(200ms);
  // While a blocker is registered the back key opens nothing. Removing it under the same name
  // makes the question available again.
  game().appExit().addBlocker("patch_ver");
  pressKey("back");
  EXPECT_FALSE(ui().modal.isOpen());

  game().appExit().removeBlocker("patch_ver");
  pressKey("back");
  tap(text("はい"));
  wait(200ms);
  EXPECT_TRUE(device().system.isExitRequested());
}

}  // namespace
}  // namespace zq
