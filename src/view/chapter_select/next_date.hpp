// The faces of the case, and the count of survivors that drops.
#pragma once

#include "view/button.hpp"

namespace zq {

class Characters;
struct NextDate;

class NextDateView : public View {
public:
  explicit NextDateView(Ui& ui);

  void show(const NextDate& nextDate, const Characters& characters, Callback<> onTapNext);
  void hide();

private:
  void drawCount(const NextDate& nextDate);
  /// Blinks from pause number `step` on, then calls back.
  void blink(Image& blood, size_t step, Callback<> onComplete);
  void playLeaveEffect(View& cell, const std::string& icon, int survivorsAfter);

  View& backdrop_ = addGroup();
  View& icons_ = addGroup();
  Text& label_ = addText("", {.y = -255, .fontSize = 48});
  Text& count_ = addText("", {.y = -259, .fontSize = 64, .color = colors::red, .anchorX = 1});
  Button& next_ = addPositionedButton(atlas::COMMON, "next_day", {});
};

}  // namespace zq
