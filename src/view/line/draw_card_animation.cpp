/*
 * Deals cards face down, lets the player choose one and plays the reveal. The pick does not affect
 * the result, which comes from draw.result. Control runs from show through deal, choose and reveal
 * to rest, each step started by a tap or by the end of an animation, and the close button finishes
 * the effect.
 */
#include "view/line/draw_card_animation.hpp"

#include "core/random.hpp"
#include "extension/transition.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {

DrawCardAnimation::DrawCardAnimation(Ui& ui) : EffectView(ui) {
  closeButton_.alpha = 0;
  closeButton_.setEnabled(false);
  held_.onCancel([this] {
    for (SpineHelper* spine : {&backdrop_, &face_, &splash_}) {
      spine->stopAnimation();
    }
  });
}

void DrawCardAnimation::show(const Page::DrawCardParam& draw, Callback<> onComplete) {
  // Any result other than this one shows the owl.
  card_ = draw.result == "羊" ? "card_sheep" : "card_owl";
  closeButton_.onTap = [this, onComplete] {
    closeButton_.setEnabled(false);
    fadeOutAndRemove(200ms, onComplete);
  };
  ui.ads.hideFooters();
  // Tied to held_, so the footers return however the effect ends.
  held_.onCancel([this] { ui.ads.showFooters(); });
  // At least one card is dealt, because only the landing of the last card opens the choice.
  const int count = std::max(1, draw.cardNum);
  for (int index = 0; index < count; ++index) {
    deal(index, index == count - 1);
  }
}

void DrawCardAnimation::deal(int index, bool isLast) {
  Image& card = cardArea_.addImage("image/ui/judge/card_back.png", {.y = 550, .scale = 0.56});
  cards_.push_back(&card);
  card.setOnTap([this, &card] { choose(card); });
  const auto land = [this, &card, isLast] {
    ui.se.play("audio/se/paper_1.mp3");
    loop(card, {.y = card.y + 5,
                .time = 1000ms + Duration(ui.random.between(0, 500)),
                .delay = Duration(ui.random.between(0, 500))});
    canChoose_ = isLast;
  };
  // Rows hold eight cards: index 9 goes to x = 1 * 150 - 520 = -370 and y = 1 * 240 - 10 = 230,
  // after a delay of 1300 ms. The growing delay makes the last card land last.
  card.animate({.x = index % 8 * 150.0 - 520,
                .y = index / 8 * 240.0 - 10,
                .time = 400ms,
                .delay = (index + 1) * 130ms,
                .easing = inOutQuad,
                .onComplete = land});
}

void DrawCardAnimation::choose(Image& chosen) {
  // The first accepted tap closes the choice, so a second card cannot be chosen.
  if (!std::exchange(canChoose_, false)) {
    return;
  }
  const auto dismiss = [](Image& image) {
    image.animate({.alpha = 0, .time = 230ms, .onComplete = [&image] { image.removeSelf(); }});
  };
  for (Image* card : std::exchange(cards_, {})) {
    // Applies to the chosen card too, whose idle loop would otherwise compete with its move to the
    // centre.
    card->cancelAnimations();
    if (card != &chosen) {
      dismiss(*card);
    }
  }
  dismiss(title_);
  dismiss(description_);
  chosen.animate(
      {.x = -4, .y = 52, .scale = 0.47, .time = 1200ms, .easing = inOutQuad, .onComplete = [this] {
         reveal();
       }});
}

void DrawCardAnimation::reveal() {
  playOnce(backdrop_, card_ + "_first");
  playOnce(splash_, card_ + "_first");
  // Only the face's end leads on to rest, so that the three loops start together.
  playOnce(face_, card_ + "_first", [this] { rest(); });
}

void DrawCardAnimation::rest() {
  for (SpineHelper* spine : {&backdrop_, &face_, &splash_}) {
    playLoop(*spine, card_ + "_loop");
  }
  closeButton_.animate(
      {.alpha = 1, .time = 100ms, .onComplete = [this] { closeButton_.setEnabled(true); }});
}

}  // namespace zq
