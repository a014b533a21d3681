/*
 * Fades to black, starts the drum effects behind the black cover, then fades the cover out. Four
 * seconds after the drum starts, the view removes itself and calls onHidden_.
 */
#include "view/club_room/fukubiki_anim.hpp"

namespace zq {

FukubikiAnim::FukubikiAnim(Ui& ui, int rarity, Callback<> onHidden)
    : EffectView(ui), onHidden_(std::move(onHidden)) {
  cover_.alpha = 0;
  cover_.animate({.alpha = 1, .time = 1000ms, .onComplete = [this, rarity] { turnDrum(rarity); }});
}

void FukubikiAnim::turnDrum(int rarity) {
  playLoop(borrow("bg_dark"), "dark_loop");
  playOnce(borrow("fukubiki"), fmt::format("rarity{}", rarity));
  playOnce(borrow("effect_light"), "fukubiki");
  cover_.toFront();
  cover_.animate({.alpha = 0, .time = 1000ms});
  scope().after(4000ms, [this] {
    removeSelf();
    onHidden_();
  });
}

}  // namespace zq
