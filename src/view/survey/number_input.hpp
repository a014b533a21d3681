// Asks for the number that solves a puzzle.
#pragma once

#include "platform/widget/text_field.hpp"
#include "view/survey/puzzle_popup.hpp"

namespace zq {

struct NumberInput;

class NumberInputPopup : public PuzzlePopup {
public:
  NumberInputPopup(Ui& ui, const ProductItemBag& itemBag);

  // The listener gets whatever parsing makes of the text, which may be no number at all, so it
  // must handle an empty optional.
  void show(const NumberInput& numberInput, std::vector<Item> items,
            Callback<std::optional<double>> onInput);

private:
  // An empty field does not count as an answer: it brings up a message and the puzzle stays open.
  void submit();
  void answer(std::optional<double> number);
  // Hides the field under the evidence list or the message, and also when the popup closes.
  void setCovered(bool isCovered) override;

  NineSlice& frame_ = controls_.addPanel(NEON_PANEL, {-320, -100, 300, 300});
  Text& question_ =
      controls_.addText("", {.x = -106, .y = -225, .fontSize = 30, .maxWidth = 540, .anchorX = 0});
  // Escape is let through because the key listener set up by PuzzlePopup closes the popup with it.
  TextField& field_ = controls_.add<TextField>({.x = 70,
                                                .y = -150,
                                                .width = 360,
                                                .height = 40,
                                                .accepts = TextField::Accepts::number,
                                                .passesEscape = true});
  Button& okButton_ = controls_.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 380, .y = -150, .width = 160, .height = 40, .label = "OK", .onTap = [this] {
         submit();
       }});
  Callback<std::optional<double>> onInput_;
};

}  // namespace zq
