// The text window in which the club room's characters speak.
#pragma once

#include "view/view.hpp"

namespace zq {

struct Page;

/// Made hidden.
class SpeechBox : public View {
public:
  struct Options {
    Box window;
    Placement namePlate;
    Text::Options name;
    MarkerText::Options text;
    Vec2 nextMark;
  };

  SpeechBox(Ui& ui, const Options& options);

  /// Types the page's text, and plays its music and sound.
  void say(const std::string& speaker, const Page& page);
  /// Shows the rest of a text that is still being typed. False when there was none.
  bool finishTyping();
  void hide();

private:
  void stopBlinking();

  NineSlice& window_;
  Image& plate_;
  Text& name_;
  MarkerText& text_;
  Image& nextMark_;
};

}  // namespace zq
