/*
 * Asks for a number and hands it over without judging it. The OK button runs submit(), which
 * either parses the text or asks for some; parsed input and the developers' Enter both end in
 * answer().
 */
#include "view/survey/number_input.hpp"

#include "model/survey/number_input.hpp"
#include "view/modal.hpp"

namespace zq {

NumberInputPopup::NumberInputPopup(Ui& ui, const ProductItemBag& itemBag)
    : PuzzlePopup(ui, itemBag, "3x3_bg1.png", {380, -70}) {}

void NumberInputPopup::show(const NumberInput& numberInput, std::vector<Item> items,
                            Callback<std::optional<double>> onInput) {
  onInput_ = std::move(onInput);
  question_.setText(numberInput.description);
  field_.setText("");
  open(std::move(items), [this, right = numberInput.answer] { answer(right); });
  // Added after open(), which clears the previous puzzle's picture.
  if (numberInput.image) {
    addPicture("image/item/" + *numberInput.image, {-320, -100, 250, 250});
  }
}

void NumberInputPopup::submit() {
  if (!field_.text().empty()) {
    answer(parseNumber(field_.text()));
  } else if (isShown()) {
    // The field is hidden while the message is up and returns when its button is pressed.
    setCovered(true);
    ui.modal.show(shown_, {.message = tr("数字を入力してください"),
                           .buttonLabels = {tr("OK")},
                           .buttonListener = [this] { setCovered(false); }});
  }
}

/// The answer goes to the listener while the popup is still up, then it closes.
void NumberInputPopup::answer(std::optional<double> number) {
  if (isShown()) {
    handOver(onInput_, number);
    hide();
  }
}

void NumberInputPopup::setCovered(bool isCovered) {
  // Focus is dropped on uncovering too, so the field comes back without it.
  field_.blur();
  field_.isVisible = !isCovered;
}

}  // namespace zq
