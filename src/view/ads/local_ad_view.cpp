/*
 * Shows ads in two ways, with pictures named after a sponsor and a format. Inline ads and
 * placeholders go to a separate layer and are tracked by key, one object to a key, through
 * keepInline and hideInline. Full-screen ads are children of this view, made by addScreen, and
 * report back through a callback. The button and the keys close both kinds, and a video also
 * closes itself when its time has run out.
 */
#include "view/ads/local_ad_view.hpp"

#include "platform/display/stage.hpp"
#include "platform/native/system_look.hpp"

namespace zq {
namespace {

// Each name is the first half of a file name, so a new sponsor needs a banner, a rectangle and a
// screen picture, such as image/ads/sweets_banner.jpg.
constexpr std::array SPONSORS = {"sweets", "coffee", "telescope"};

// The outer group is fitted to the screen and the inner one is shifted by minus the content's
// centre. Children can then use coordinates from the canvas's top-left corner: one at
// CONTENT_CENTER lands on the fitted group's origin.
View& addFittedLayer(View& parent) {
  View& fitted = parent.addGroup();
  fitted.fitToScreen();
  return fitted.addGroup(-CONTENT_CENTER.x, -CONTENT_CENTER.y);
}

}  // namespace

LocalAdView::LocalAdView(Ui& ui, View& inlineParent)
    : View(ui), inlineLayer_(addFittedLayer(inlineParent)) {}

void LocalAdView::showInline(const std::string& key, const Box& area, Duration fadeTime) {
  // An area of 728 x 90 is a banner, since 728 > 270. One of 300 x 250 is a rectangle, and so is
  // one of exactly 3 to 1.
  Image& ad = addPicture(inlineLayer_, area.width > 3 * area.height ? "banner" : "rectangle");
  ad.size = area.size();
  ad.moveTo(area.center());
  if (fadeTime > 0ms) {
    ad.alpha = 0;
    ad.animate({.alpha = 1, .time = fadeTime});
  }
  keepInline(key, ad);
}

// Kept under the same key as a real ad, so a later showInline replaces it and hideInline clears
// it.
void LocalAdView::showPlaceholder(const std::string& key, const Box& area) {
  keepInline(key, inlineLayer_.add<Rect>({.x = area.center().x,
                                          .y = area.center().y,
                                          .width = area.width,
                                          .height = area.height}));
}

void LocalAdView::hideInline(const std::string& key, Duration fadeTime) {
  // The slot is emptied before the fade, so an ad shown under the same key meanwhile is not
  // touched. An unknown key yields an empty handle, which goes to the branch without a fade.
  Weak<DisplayObject> ad = std::exchange(inlineAds_[key], {});
  if (ad && fadeTime > 0ms) {
    // Stops a fade-in that may still be running and would work against the fade-out.
    ad->cancelAnimations();
    ad->animate({.alpha = 0, .time = fadeTime, .onComplete = [ad]() mutable { ad.remove(); }});
  } else {
    ad.remove();
  }
}

void LocalAdView::showInterstitial(Callback<> onClosed) {
  addScreen("× 広告を閉じる", std::move(onClosed)).name = "ad_interstitial";
}

void LocalAdView::showVideo(Callback<bool> onClosed) {
  // Leaving early reports false; only the end of the animation below reports true.
  View& screen = addScreen("スキップ", [onClosed] { onClosed(false); });
  screen.name = "ad_video";
  const Box visible = stage().visibleArea();
  // Anchored at its lower left corner, so it grows to the right as the width rises.
  Rect& bar = screen.add<Rect>({.x = visible.x,
                                .y = visible.bottom(),
                                .width = 0,
                                .height = 10,
                                .color = Color::rgb(255, 196, 46),
                                .anchorX = 0,
                                .anchorY = 1});
  Text& countdown =
      screen.addText("", {.x = visible.x + 30, .y = 46, .fontSize = 26, .anchorX = 0});
  const auto onUpdate = [&bar, &countdown, visible](double played) {
    bar.size.width = visible.width * played;
    // Rounded up: with 0.3 of 4 s played, 2.8 s are left and 3 is shown. Zero appears only at the
    // very end.
    countdown.setText(
        fmt::format("報酬まであと {} 秒", std::ceil(toSeconds(VIDEO_LENGTH) * (1 - played))));
  };
  screen.animate({.time = VIDEO_LENGTH, .onUpdate = onUpdate, .onComplete = [&screen, onClosed] {
                    screen.removeSelf();
                    onClosed(true);
                  }});
}

Image& LocalAdView::addPicture(View& parent, std::string_view format) {
  // One counter serves all formats, so a banner followed by a full-screen ad shows two different
  // sponsors.
  const char* sponsor = SPONSORS[turn_++ % SPONSORS.size()];
  Image& picture = parent.addImage(fmt::format("image/ads/{}_{}.jpg", sponsor, format));
  picture.name = fmt::format("ad_{}", format);
  return picture;
}

void LocalAdView::keepInline(const std::string& key, DisplayObject& ad) {
  hideInline(key, 0ms);
  ad.swallowInput();
  inlineAds_[key] = ad;
}

View& LocalAdView::addScreen(const std::string& closeLabel, Callback<> onClosed) {
  View& screen = addGroup();
  screen.add<Rect>({.x = CONTENT_CENTER.x, .y = CONTENT_CENTER.y, .color = BLACK});
  Image& picture = addPicture(screen, "screen");
  picture.moveTo(CONTENT_CENTER);
  picture.setScale(0.92);
  picture.animate({.scale = 1, .time = VIDEO_LENGTH, .easing = outSine});

  // The screen goes before the callback runs, so the listener finds the ad already gone.
  const auto close = [&screen, onClosed] {
    screen.removeSelf();
    onClosed();
  };
  // Measured from the visible area's right edge: with that at 1280, the button spans 1040 to 1260.
  const Box button{stage().visibleArea().right() - 240, 18, 220, 56};
  screen.add<Rect>({.x = button.center().x,
                    .y = button.center().y,
                    .width = button.width,
                    .height = button.height,
                    .color = 0.2,
                    .cornerRadius = 28,
                    .strokeWidth = 2});
  addSystemButton(screen, closeLabel, button, close, WHITE);

  screen.swallowInput();
  // Ends a touch begun on the game before the ad came up.
  stage().input().cancelTouch();
  // Tied to the screen's scope, so the keys are released along with the ad.
  stage().input().captureKeys(screen.scope(), [close](const KeyEvent& key) {
    if (key.isPressOf("back") || key.isPressOf("escape")) {
      close();
    }
  });
  return screen;
}

}  // namespace zq
