// The black card that names a chapter before its first part.
#pragma once

#include "view/view.hpp"

namespace zq {

struct Chapter;

/// Plays once and removes itself. The screen that it covers gets no more touches or keys.
class ChapterTitle : public View {
public:
  explicit ChapterTitle(Ui& ui);

  /// `onHidden` is called once the card hides what lies beneath it.
  void show(const Chapter& chapter, Callback<> onHidden);
  void hide();

private:
  TapFilter& black_ = add<TapFilter>({.color = BLACK});
  View& texts_ = addGroup();
  Text& label_ = texts_.addText("", {.y = -50, .fontSize = 64});
  Text& title_ = texts_.addText("", {.y = 45, .fontSize = 44, .maxWidth = 1200});
};

}  // namespace zq
