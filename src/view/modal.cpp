/*
 * Keeps at most one popup open and puts in order the calls that arrive while it is closing. Every
 * request takes a number from asked_ and passes deferUntilFree, which lets it through to present
 * or closes the open popup and queues the request. hide starts the fade and queues its own
 * completion; finishClosing then resets the state and runs the queue from the front. The queue
 * thus holds completions, waiting requests and late hides alike, in the order they were made.
 */
#include "view/modal.hpp"

#include "core/lists.hpp"
#include "platform/display/stage.hpp"
#include "view/button.hpp"

namespace zq {
namespace {

void addButtons(Modal& modal, View& fg, const ModalOptions& options) {
  const int count = sizeOf(options.buttonLabels);
  // Equal gaps between the buttons and at both edges. Two buttons of 160 in a width of 640 leave
  // (640 - 320) / 3, about 107, and stand at about -133 and 133; a single one stands at 0.
  const double gap = (options.width - count * options.buttonWidth) / (count + 1);
  for (int number = 1; number <= count; ++number) {
    // The last of two or more is the confirming one: pink and a tenth larger. Its place is
    // reckoned from the plain width, so it grows around its centre.
    const bool isConfirm = count >= 2 && number == count;
    const double emphasis = isConfirm ? 1.1 : 1;
    Button& button =
        fg.addButton(isConfirm ? "3x3_btn_ok_pink.png" : "3x3_btn_cancel.png",
                     {.x = -options.width / 2 + gap * number + options.buttonWidth * (number - 0.5),
                      .y = options.buttonY.value_or(options.height / 2 - options.buttonHeight / 2 -
                                                    options.paddingBottom),
                      .width = options.buttonWidth * emphasis,
                      .height = options.buttonHeight * emphasis,
                      .onTap = [&modal, listener = options.buttonListener, number] {
                        modal.answer([=] { listener(number); });
                      }});
    button.setLabelImage(button.addText(
        options.buttonLabels[number - 1],
        {.fontSize = 24 * emphasis, .maxWidth = options.buttonWidth - 40, .align = Align::center}));
  }
}

Popup& addPlainModal(Modal& modal, View& layer, const ModalOptions& options) {
  Popup& popup = layer.add<Popup>(options.bgColor);
  popup.moveTo(options.position);
  View& fg = popup.fg;
  fg.addPanel(NEON_PANEL, {.width = options.width, .height = options.height});
  if (!options.title.empty()) {
    fg.addFrame(atlas::COMMON, "bg_title", {.y = -options.height / 2 + 5});
    fg.addText(options.title, {.y = -options.height / 2, .fontSize = 28});
  }
  fg.addText(options.message, {.y = options.buttonLabels.empty() ? -10.0 : -25.0,
                               .fontSize = 24,
                               .width = options.width - 2 * options.paddingX,
                               .align = Align::center});
  addButtons(modal, fg, options);
  return popup;
}

}  // namespace

Popup* Modal::show(Scope& owner, ModalOptions options) {
  // Numbering and guarding happen once, here. A retry goes to showAsked directly, so a request
  // that had to wait keeps its number and is not guarded again.
  ++asked_;
  options.buttonListener = owner.guard(options.buttonListener);
  options.onShown = owner.guard(options.onShown);
  options.onHidden = owner.guard(options.onHidden);
  return showAsked(std::move(options)) ? instance_ : nullptr;
}

bool Modal::showAsked(ModalOptions options) {
  if (deferUntilFree([this, options] { showAsked(options); })) {
    return false;
  }
  present(addPlainModal(*this, layer_, options), {options.effect, options.onShown},
          options.onHidden, [](const KeyEvent& key) { return key.isDown; });
  return true;
}

void Modal::showNotice(Scope& owner, std::string message, Callback<> onClosed) {
  show(owner, {.message = std::move(message),
               .buttonLabels = {layer_.tr("閉じる")},
               .buttonListener = onClosed});
}

int Modal::showWaitMessage(Scope& owner, Callback<> onShown) {
  show(owner, {.message = layer_.tr("しばらくお待ち下さい..."), .onShown = onShown});
  return asked_;
}

void Modal::open(Builder build, Callback<> onHidden) {
  ++asked_;
  openAsked(std::move(build), std::move(onHidden));
}

void Modal::openAsked(Builder build, Callback<> onHidden) {
  if (!deferUntilFree([=, this] { openAsked(build, onHidden); })) {
    present(build(layer_), {}, onHidden, [](const KeyEvent&) { return true; });
  }
}

bool Modal::deferUntilFree(Callback<> retry) {
  if (!instance_) {
    return false;
  }
  log::print("すでに表示済みのモーダルがあるので削除します");
  // hide must come before the count rises. With waitingCount_ above 0 it would queue itself
  // instead of starting the fade, and the open popup would never go.
  if (!isClosing_) {
    hide();
  }
  afterClosing_.push_back(std::move(retry));
  ++waitingCount_;
  return true;
}

void Modal::present(Popup& popup, const PopupTransition& transition, Callback<> onHidden,
                    KeyStack::Listener keys) {
  instance_ = &popup;
  // It shrinks with the scenes, or in a narrow window the black bands would cover its buttons.
  const Vec2 position = popup.position();
  popup.fitToScreen();
  // Puts the popup back where its maker placed it, in case fitting moved it.
  popup.moveTo(position);
  // A button that is being held must not fire from under the modal.
  layer_.stage().input().cancelTouch();
  onHidden_ = std::move(onHidden);
  layer_.ui.keys.addKeyEventListener(keys_, std::move(keys));
  popup.show(transition);
}

void Modal::hide(const PopupTransition& transition) {
  if (!instance_) {
    return;
  }
  // This hide is meant for a modal that is not open yet, so it takes its turn behind it. With A
  // open, show B and then hide closes A, opens B and closes B.
  if (waitingCount_ > 0) {
    afterClosing_.push_back([this, transition] { hide(transition); });
    return;
  }
  // Each hide during one fade gets its completion called, but only the first starts the fade.
  afterClosing_.push_back(transition.onComplete);
  if (!std::exchange(isClosing_, true)) {
    instance_->hide({transition.effect, [this] { finishClosing(); }});
  }
}

void Modal::hideIfLast(int number) {
  // If a wait message got number 3 and another modal was asked for since, asked_ is 4 and nothing
  // is closed.
  if (number == asked_) {
    hide();
  }
}

void Modal::answer(Callback<> onClosed) {
  if (!isClosing_) {
    hide({.onComplete = std::move(onClosed)});
  }
}

void Modal::finishClosing() {
  Scheduler& scheduler = layer_.scope().scheduler();
  keys_.cancel();
  // Runs while instance_ is still set, so a modal asked for in onHidden joins the queue below.
  scheduler.protect(std::exchange(onHidden_, {}));
  std::exchange(instance_, nullptr)->removeSelf();
  isClosing_ = false;
  // A request that has to wait again counts itself anew.
  waitingCount_ = 0;
  // The queue is swapped out before it is walked, because a callback may add to it. With B and C
  // waiting, B opens, then C finds B open, closes it and queues for the next round.
  for (const Callback<>& next : std::exchange(afterClosing_, {})) {
    scheduler.protect(next);
  }
}

}  // namespace zq
