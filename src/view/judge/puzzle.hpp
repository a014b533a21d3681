// The trial's picture in which the suspicious spot is to be tapped.
#pragma once

#include "view/view.hpp"

namespace zq {

struct Puzzle;

class PuzzleView : public View {
public:
  explicit PuzzleView(Ui& ui);

  void show(const Puzzle& puzzle, Callback<> onTapCorrect, Callback<> onTapIncorrect);
  void hide() { isVisible = false; }

private:
  TapFilter& filter_ = add<TapFilter>({.color = {0, 0.8}});
  Text& title_ = addText("", {.y = -290, .fontSize = 30, .maxWidth = 640});
  View& area_ = addGroup();
};

/// A square picture of "image/puzzle", or the stand-in when it cannot be loaded.
DisplayObject& addPuzzleImage(View& parent, const std::string& image, double side,
                              const Rect::Options& standIn);

}  // namespace zq
