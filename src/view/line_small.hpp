// A small dialogue view: one character and a text window, in the left half of the screen.
#pragma once

#include "view/view.hpp"

namespace zq {

class Characters;
class SpineHelper;
struct Line;
struct Page;

class SmallLineView : public View {
public:
  SmallLineView(Ui& ui, const Characters& characters);

  /// Plays from the first page. A tap or Enter moves on once the text is whole; Escape ends the
  /// line. The line must outlive the playing.
  void setLine(const Line& line, Callback<> onComplete);
  /// Parks the character and lets go of the keys.
  void hide() { playing_.cancel(); }

private:
  bool onKey(const KeyEvent& key);
  void advance();
  void complete();
  void showPage(const Page& page);
  void showCharacter(const Page& page);
  void parkCharacter();

  const Characters& characters_;
  const Line* line_ = nullptr;
  int nextPageIndex_ = 1;
  Callback<> onComplete_;
  std::string charaId_;
  Weak<SpineHelper> spine_;

  View& background_ = addGroup();
  View& slot_ = addGroup(-320, -70);
  /// Its origin is the middle of the window's top edge.
  View& textArea_ = addGroup(-320, CONTENT_HEIGHT / 2 - 120 - 185);
  Image& window_ =
      textArea_.addPanel("3x3_story_popup.png", {.width = 540, .height = 185, .anchorY = 0});
  Image& namePlate_ = textArea_.addFrame(atlas::COMMON, "name", {.x = -130});
  Text& name_ = textArea_.addText("", {.x = -130, .fontSize = 26});
  MarkerText& message_ =
      textArea_.add<MarkerText>({.left = -230, .top = 60, .fontSize = 26, .width = 460});
  Image& nextIcon_ = textArea_.addFrame(atlas::COMMON, "next", {.x = 225, .y = 150, .alpha = 0});
  Scope playing_ = scope().child();
};

}  // namespace zq
