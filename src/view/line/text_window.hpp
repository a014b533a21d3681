// The window in which the dialogue's text is typed.
#pragma once

#include "view/view.hpp"

namespace zq {

class TextWindow : public View {
public:
  explicit TextWindow(Ui& ui);

  /// Starts typing. An empty name hides the name plate.
  void type(const std::string& talkerName, const std::string& text);
  void clear() { type("", ""); }
  /// Swings to either side, or only comes to rest.
  void shake(bool isShaking);

private:
  NineSlice& window_ = addPanel("3x3_story_popup.png", {.y = 170, .width = 1034, .height = 170});
  Image& namePlate_ = addFrame(atlas::COMMON, "name.png", {.x = -350, .y = 85});
  Text& nameText_ = addText("", {.x = -350, .y = 85, .fontSize = 26, .maxWidth = 240});
  Image& nextIcon_ = addFrame(atlas::COMMON, "next.png", {.x = 472, .y = 220});

public:
  MarkerText& messageText =
      add<MarkerText>({.left = -437, .top = 146, .fontSize = 26, .width = 874});
};

}  // namespace zq
