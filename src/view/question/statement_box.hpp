// The box in which the statement with its blanks is shown.
#pragma once

#include "view/view.hpp"

namespace zq {

class StatementBox : public View {
public:
  StatementBox(Ui& ui, Vec2 position, double fontSize) : View(ui), fontSize_(fontSize) {
    moveTo(position);
  }

  /// A wide statement shrinks to fit.
  void setText(std::string statement) { text_.setText(std::move(statement)); }

private:
  double fontSize_;
  NineSlice& box_ = addPanel("3x3_story_popup.png", {.width = 720, .height = 240});
  Text& text_ = addText("", {.fontSize = fontSize_, .maxWidth = 600});
};

}  // namespace zq
