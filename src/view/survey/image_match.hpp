// Asks for the order of a puzzle's pictures.
#pragma once

#include "view/survey/puzzle_popup.hpp"

namespace zq {

struct ImageMatch;

/// A tap on a slot turns it to the next picture.
class ImageMatchPopup : public PuzzlePopup {
public:
  using Arrangement = std::vector<std::string>;

  ImageMatchPopup(Ui& ui, const ProductItemBag& itemBag);

  // `imageMatch.images` lists the pictures in their right order, left to right. The listener gets
  // the player's arrangement in the same form and has to judge it.
  void show(const ImageMatch& imageMatch, std::vector<Item> items,
            Callback<const Arrangement&> onInput);

private:
  // `pictures` is the cycle that the slot turns through; `rightPicture` serves only to colour the
  // button in debug mode.
  void addSlot(int slot, double x, const Arrangement& pictures, const std::string& rightPicture);
  void answer(const Arrangement& arrangement);

  NineSlice& questionPanel_ = controls_.addPanel("3x3_story_popup.png", {0, -230, 800, 100});
  Text& question_ =
      controls_.addText("", {.y = -230, .fontSize = 30, .maxWidth = 740, .align = Align::center});
  NineSlice& slotFrame_ = controls_.addPanel("3x3_bg1.png", {0, -20, 764, 290});
  Button& okButton_ = controls_.addButton(
      "3x3_btn_ok_pink.png",
      {.y = 166, .width = 180, .height = 80, .label = "OK", .fontSize = 28, .onTap = [this] {
         answer(input_);
       }});
  // The picture that each slot now shows, by slot index.
  Arrangement input_;
  Callback<const Arrangement&> onInput_;
};

}  // namespace zq
