/*
 * Opens the tutorial in two stages: show() holds back input for the delay, then open() loads the
 * pages, fades them in and starts to listen to keys. Scopes carry the state, so cancelling
 * waiting_ ends the key hold, the touch blocker and the timer together.
 */
#include "view/tutorial.hpp"

#include "extension/key_stack.hpp"
#include "platform/display/stage.hpp"

namespace zq {

TutorialView::TutorialView(Ui& ui, const Options& options) : PagedPopup(ui, options) {
  onTapClose = [this] { hide(); };
}

void TutorialView::show(Request request) {
  waiting_.cancel();
  ui.keys.hold(waiting_);
  stage().input().cancelTouch();
  Weak blocker = ui.layers.top.add<TapFilter>({.x = CONTENT_CENTER.x, .y = CONTENT_CENTER.y});
  waiting_.onCancel([blocker]() mutable { blocker.remove(); });
  waiting_.after(request.delay, [this, request] {
    waiting_.cancel();
    open(request);
  });
}

void TutorialView::open(const Request& request) {
  onHidden_ = request.onHidden;
  setPages(Tutorials::load(ui.files).joinPages(request.tutorialIds), request.onAction);
  showPage(1);
  // Has to come before the hold below: fadingIn_ is a child of shown_ and would be cancelled with
  // it.
  shown_.cancel();
  // Still none during the fade-in; however the popup is hidden, the hold ends with it.
  ui.keys.hold(fadingIn_);
  Popup::show({.onComplete = [this] {
    fadingIn_.cancel();
    listenToKeys([this](const KeyEvent& key) { return onKey(key); });
  }});
}

void TutorialView::hide() {
  waiting_.cancel();
  Popup::hide({.onComplete = [this] { onHidden_.callOnce(); }});
}

bool TutorialView::onKey(const KeyEvent& key) {
  if (!key.isPressOf("enter")) {
    return false;
  }
  // With three pages, Enter turns pages 1 and 2, and on page 3 it closes the popup.
  if (hasNextPage()) {
    showPage(index() + 1);
  } else {
    hide();
  }
  return true;
}

}  // namespace zq
