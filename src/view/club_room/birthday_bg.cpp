/*
 * Drops present icons one after another into a box of two walls and a floor.
 */
#include "view/club_room/birthday_bg.hpp"

#include "core/random.hpp"
#include "model/club_room/present.hpp"

namespace zq {

BirthdayBg::BirthdayBg(Ui& ui) : View(ui) {
  world_.addWall({-680, 50}, {100, 500});
  world_.addWall({-250, 300}, {800, 100});
  world_.addWall({100, 50}, {100, 500});
}

void BirthdayBg::show(const Present& present, int number) {
  hide();
  for (int i = 1; i <= std::min(number, MAX_DISPLAY_NUM); ++i) {
    Image& icon = addFrame(atlas::PRESENT_ICON, present.image,
                           {ui.random.between(0, 400) - 500.0, -500, 66, 66});
    // Each icon falls 50 ms after the one before, so 130 take 6.5 seconds. The timer belongs to
    // the icon's own scope, so it ends with the icon.
    icon.scope().after(i * 50ms, [this, &icon] {
      world_.addBall(icon, {.radius = 25, .density = 1, .friction = 0.3, .bounce = 0.2});
    });
  }
}

void BirthdayBg::hide() {
  // The balls move the icons, so they go first.
  world_.removeBalls();
  removeChildren();
}

}  // namespace zq
