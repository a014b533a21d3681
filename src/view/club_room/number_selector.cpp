/*
 * Keeps a count that two buttons move by one, and reports each change to the listener.
 */
#include "view/club_room/number_selector.hpp"

#include "view/button.hpp"

namespace zq {

NumberSelector::NumberSelector(Ui& ui, const Options& options) : View(ui), options_(options) {
  moveTo(options.x, options.y);
  addFrameButton(atlas::COMMON, "btn_small_minus",
                 {.x = -56, .invalidTime = 0ms, .onTap = [this] { step(-1); }});
  addFrameButton(atlas::COMMON, "btn_small_plus",
                 {.x = 56, .invalidTime = 0ms, .onTap = [this] { step(1); }});
}

// Only the bound ahead is tested. At 3 of 3, plus changes nothing and the listener hears nothing,
// while minus gives 2.
void NumberSelector::step(int change) {
  if (change > 0 ? options_.num < options_.maxNum : options_.num > 0) {
    options_.num += change;
    count_.setText(std::to_string(options_.num));
    options_.listener(options_.num);
  }
}

}  // namespace zq
