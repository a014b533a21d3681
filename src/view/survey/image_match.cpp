/*
 * Runs a puzzle in which every slot can be turned through the same set of pictures. show()
 * shuffles them into input_, the slots write their choices back there, and the OK button sends
 * that arrangement to the listener.
 */
#include "view/survey/image_match.hpp"

#include <array>

#include "config/settings.hpp"
#include "core/random.hpp"
#include "model/survey/image_match.hpp"

namespace zq {

ImageMatchPopup::ImageMatchPopup(Ui& ui, const ProductItemBag& itemBag)
    : PuzzlePopup(ui, itemBag, NEON_PANEL, {287, 166}) {}

void ImageMatchPopup::show(const ImageMatch& imageMatch, std::vector<Item> items,
                           Callback<const Arrangement&> onInput) {
  constexpr std::array<double, 4> PLACES{-238, -78, 78, 238};
  onInput_ = std::move(onInput);
  question_.setText(imageMatch.description);
  // For developers the popup closes first and then answers rightly.
  open(std::move(items), [this, right = imageMatch.images] {
    if (isShown()) {
      hide();
      handOver(onInput_, right);
    }
  });
  // The picture and the slots come after open(), which empties puzzleArea_ and would take them
  // away again.
  if (imageMatch.bgImage) {
    addPicture("image/ui/image_match/" + *imageMatch.bgImage, {0, -20});
  }
  input_ = ui.random.shuffle(imageMatch.images);
  // There are places for four slots, filled from the left: three pictures use -238, -78 and 78.
  for (int slot = 0; slot < std::min(sizeOf(input_), sizeOf(PLACES)); ++slot) {
    addSlot(slot, PLACES[slot], input_, imageMatch.images[slot]);
  }
}

void ImageMatchPopup::addSlot(int slot, double x, const Arrangement& pictures,
                              const std::string& rightPicture) {
  Button& button = puzzleArea_.addButton("3x3_selecting_frame_red.png",
                                         {.x = x, .y = 22, .width = 130, .height = 130});
  const auto showPicture = [this, &button, slot] {
    button.setLabelImage(addImage("image/item/" + input_[slot], {.width = 98, .height = 98}));
  };
  showPicture();
  // The closure keeps its own copy of the shuffled pictures, because input_ changes with the taps.
  // With four pictures, slot 3 starts at picture 3 and turns to (3 + 1) % 4 = 0. Slots turn
  // independently, so two may show the same picture.
  button.onTap = [=, this, &button, shown = slot]() mutable {
    shown = (shown + 1) % sizeOf(pictures);
    input_[slot] = pictures[shown];
    showPicture();
    if (ui.settings.isDebug) {
      button.setFillColor(input_[slot] == rightPicture ? colors::yellow : WHITE);
    }
  };
}

/// The arrangement goes to the listener while the popup is still up, then it closes.
void ImageMatchPopup::answer(const Arrangement& arrangement) {
  if (isShown()) {
    handOver(onInput_, arrangement);
    hide();
  }
}

}  // namespace zq
