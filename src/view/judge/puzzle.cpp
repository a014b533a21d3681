/*
 * Lays the picture of the suspicious spot over the whole picture and reports a tap on either one
 * through its own callback.
 */
#include "view/judge/puzzle.hpp"

#include "model/judge/puzzle.hpp"

namespace zq {

PuzzleView::PuzzleView(Ui& ui) : View(ui) {
  addFrame(atlas::COMMON, "balloon_mini.png", {.x = 390, .y = 0, .scale = 1.4});
  addText(tr("気になる部分\nをタップ"), {.x = 390, .y = 0, .fontSize = 24, .align = Align::center});
  hide();
}

void PuzzleView::show(const Puzzle& puzzle, Callback<> onTapCorrect, Callback<> onTapIncorrect) {
  area_.removeChildren();
  title_.setText(puzzle.question);
  addPuzzleImage(area_, puzzle.incorrectImage, 500, {.width = 800, .height = 350})
      .setOnTap(onTapIncorrect);
  // Added after the whole picture, so that it lies on top and takes the taps on the spot.
  DisplayObject& spot = addPuzzleImage(area_, puzzle.correctImage, 500,
                                       {.width = 100, .height = 100, .color = colors::red});
  spot.setOnTap(onTapCorrect);
  if (auto* sheet = dynamic_cast<Image*>(&spot)) {
    // The spot's sheet covers the whole picture.
    sheet->hitTestByPixel();
  }
  isVisible = true;
}

DisplayObject& addPuzzleImage(View& parent, const std::string& image, double side,
                              const Rect::Options& standIn) {
  Image& picture = parent.addImage("image/puzzle/" + image, {.width = side, .height = side});
  if (picture.isLoaded()) {
    return picture;
  }
  picture.removeSelf();
  return parent.add<Rect>(standIn);
}

}  // namespace zq
