/*
 * Runs the transitions as tagged animations on the popup itself and on its `bg` and `fg` layers.
 * `show` cancels both tags and resets the layers before it starts, so it can interrupt any
 * transition. `hide` cancels a running show and everything tied to `shown_` at once, then fades.
 */
#include "view/popup.hpp"

namespace zq {
namespace {

constexpr const char* SHOWING = "popup_show";
constexpr const char* HIDING = "popup_hide";
/// Where a fade in starts: too faint to see, yet enough to take the taps that follow the one that
/// opened the popup within the same frame.
constexpr double FIRST_ALPHA = 0.01;

/// Leaves the popups inside this one alone.
void cancelOwn(Popup& popup, const char* tag) {
  for (DisplayObject* layer : std::array<DisplayObject*, 3>{&popup, &popup.bg, &popup.fg}) {
    layer->DisplayObject::cancelTagged(tag);
  }
}

}  // namespace

Popup::Popup(Ui& ui, Color bgColor) : View(ui) {
  alpha = 0;
  bg.add<TapFilter>({.color = bgColor});
}

void Popup::show(const PopupTransition& transition) {
  cancelOwn(*this, SHOWING);
  cancelOwn(*this, HIDING);
  isShown_ = true;
  // A zoom out leaves `fg` faint and shrunk, and a slide cut short leaves it off its place.
  fg.alpha = 1;
  fg.setScale(1);
  fg.moveTo({});
  // The panel slides in at full alpha while only the dimming fades, so the popup's own alpha is
  // set at once.
  if (transition.effect == PopupEffect::fromTop || transition.effect == PopupEffect::slideLeft) {
    alpha = 1;
    bg.alpha = FIRST_ALPHA;
    const bool isFromTop = transition.effect == PopupEffect::fromTop;
    (isFromTop ? fg.y : fg.x) = isFromTop ? -CONTENT_HEIGHT : -CONTENT_WIDTH;
    bg.animate({.alpha = 1, .time = 200ms, .tag = SHOWING});
    fg.animate({.x = 0,
                .y = 0,
                .time = 400ms,
                .easing = outBack,
                .tag = SHOWING,
                .onComplete = transition.onComplete});
  } else {
    alpha = FIRST_ALPHA;
    // An interrupted slide may have left the dimming half faded.
    bg.alpha = 1;
    animate({.alpha = 1, .time = 200ms, .tag = SHOWING, .onComplete = transition.onComplete});
  }
}

void Popup::hide(const PopupTransition& transition) {
  cancelOwn(*this, SHOWING);
  isShown_ = false;
  shown_.cancel();
  // The panel shrinks for 200ms, then the whole popup fades in 50ms, so `onComplete` comes after
  // 250ms.
  if (transition.effect == PopupEffect::zoomOut) {
    fg.animate({.alpha = 0.3, .scale = 0.3, .time = 200ms, .easing = outCubic, .tag = HIDING});
    animate({.alpha = 0,
             .time = 50ms,
             .delay = 200ms,
             .tag = HIDING,
             .onComplete = transition.onComplete});
  } else {
    animate({.alpha = 0, .time = 200ms, .tag = HIDING, .onComplete = transition.onComplete});
  }
}

void Popup::listenToKeys(KeyStack::Listener listener) {
  ui.keys.addKeyEventListener(shown_, std::move(listener));
}

}  // namespace zq
